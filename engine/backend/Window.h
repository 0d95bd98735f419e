// The real backends: an SDL window with OpenGL ES 2 and sound, on screen or off it.
#pragma once

#include "engine/Engine.h"

namespace engine {

struct WindowOptions {
    std::string title{};
    /// In screen points. Without one the window is a portrait one that fits the display.
    std::optional<Size> size{};
    /// Needs no display, and makes no sound.
    bool isOffscreen = false;
};

/// It must outlive the Engine that uses its backends.
class Window {
public:
    static Result<std::unique_ptr<Window>> open(const WindowOptions& options);
    virtual ~Window() = default;

    /// The window's shape, graphics, sound and language. The caller may add a store.
    virtual EngineSetup makeSetup(std::string assetsFolder) = 0;
    /// From a picture among the assets.
    virtual void setIcon(std::string_view file) = 0;

    /// Runs frames until the director ends, the window is closed or a signal asks; the application is then in
    /// the background.
    virtual void run(Engine& engine) = 0;
    /// Renders one frame, if it changed, and shows it.
    virtual void present(Engine& engine) = 0;

    struct Pixels {
        int width = 0;
        int height = 0;
        /// Rows from the top.
        std::vector<Color> colors;

        /// From the lower-left corner, like the world.
        Color at(int x, int y) const { return colors.at(static_cast<std::size_t>((height - 1 - y) * width + x)); }
        bool savePng(const std::string& path) const;
    };
    /// Renders a frame and reads it back.
    virtual Pixels capture(Engine& engine) = 0;
};

/// Reads "WxH". Nothing unless a window could have that size.
std::optional<Size> parseSize(std::string_view text);
/// The user's folder for a program's saved data.
std::string userDataFolder(const std::string& program);
/// The folder that holds the running executable.
std::string programFolder();
/// In a box of the desktop's own, for what must be told when there is no window to tell it in; returns once the
/// player dismisses it. Where there is no display, it shows nothing and returns at once.
void showDesktopAlert(const std::string& title, const std::string& text);

} // namespace engine
