// The whole game as the desktop runs it, with its host, social network and saved profiles, but with time stepped by
// hand. There is one engine at a time, so the profiles of a data folder take turns.
#pragma once

#include "desktop/Profile.h"
#include "engine/backend/Window.h"
#include "engine/headless/Robot.h"

#include <stdexcept>

/// An automatic player cannot go on; the text says why.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct GameOptions {
    std::string assets;
    std::string dataFolder;
    engine::Size size{640, 1136};
    /// The real renderer, off screen, in place of the null one.
    bool rendersPixels = false;
    /// With `rendersPixels`: in a window on the display, with sound.
    bool isOnScreen = false;
    /// Of the first launch; each later one takes the next.
    std::uint64_t seed = 1;
};

class Game {
public:
    static constexpr std::int64_t kStartTime = 1'800'000'000;

    explicit Game(GameOptions options);
    ~Game();

    /// Ends any running game and starts this profile's. The splash screen is up, and no frame has run.
    void launch(const std::string& profile = Profile{}.name);
    /// Ends the game as closing its window does.
    void quit();
    void restart() { launch(m_profile.name); }
    /// Moves the clock on without a frame, whether or not a game runs.
    void passTime(std::int64_t seconds);

    bool isRunning() const { return m_engine != nullptr; }
    const GameOptions& getOptions() const { return m_options; }
    const Profile& getProfile() const { return m_profile; }
    /// Valid until the game ends.
    engine::Robot& robot() const { return *m_robot; }
    /// These two need `rendersPixels`.
    engine::Window& getWindow() const { return *m_window; }
    void savePicture(const std::string& path) const;

private:
    GameOptions m_options;
    Profile m_profile;
    std::int64_t m_time = kStartTime;
    std::uint64_t m_launches = 0;
    std::unique_ptr<engine::Window> m_window;
    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<engine::Robot> m_robot;
};

/// A new folder among the system's temporary files, removed with all it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& getPath() const { return m_path; }

private:
    std::string m_path;
};
