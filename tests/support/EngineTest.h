// The fixture that most tests stand on: an engine on the null backends with the game's assets, an empty scene, a
// seeded random source, a clock that moves with the frames, and a store in a temporary folder.
// Any error in the log fails the test.
//
// With QUILLBROOK_SCREENSHOTS=DIR in the environment the real renderer is used, and each test's last frame is
// written to DIR. QUILLBROOK_SIZE=WxH changes the window.
#pragma once

#include "engine/audio/NullAudio.h"
#include "engine/backend/Window.h"
#include "engine/headless/Robot.h"

#include <gtest/gtest.h>

class EngineTest : public testing::Test {
protected:
    static constexpr std::int64_t kStartTime = 1'800'000'000;

    explicit EngineTest(bool rendersPixels = false);
    ~EngineTest() override;

    /// Ends the engine and every singleton, and starts again with the same store and clock: a new run of the program.
    void restart(std::optional<engine::Size> windowSize = {});
    /// Loads every sprite sheet, as the splash screen does.
    static void loadSheets();
    /// Puts a file before all real assets; `name` is as the program asks for it.
    void writeAsset(const std::string& name, std::string_view content);
    /// Adds a node to the running scene.
    template <class T>
    engine::Ref<T> stage(engine::Ref<T> node) {
        return engine::director().getRunningScene()->addChild(std::move(node));
    }

    engine::Engine& getEngine() { return *m_engine; }
    engine::Robot& robot() { return *m_robot; }
    static engine::NullAudio& sounds();
    /// A folder of this test's own, removed afterwards.
    const std::string& tempFolder() const { return m_folder; }
    /// The errors logged so far, which then no longer fail the test.
    std::vector<std::string> takeErrors() { return std::exchange(m_errors, {}); }
    /// Needs `rendersPixels`.
    engine::Window::Pixels capture() { return m_window->capture(*m_engine); }

private:
    void start();

    std::string m_folder;
    bool m_rendersPixels;
    engine::Size m_windowSize{640, 1136};
    std::int64_t m_time = kStartTime;
    std::vector<std::string> m_errors;
    std::unique_ptr<engine::Window> m_window;
    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<engine::Robot> m_robot;
};
