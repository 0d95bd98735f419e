#include "engine/backend/Window.h"

#include "engine/backend/GlGraphics.h"
#include "engine/backend/MixerAudio.h"
#include "engine/backend/SdlInput.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <thread>

#ifdef __SANITIZE_ADDRESS__
// A graphics driver keeps memory for as long as it is loaded. Were it unloaded, that would be reported as our leak.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) noexcept {
    return 0;
}

// The leak check guesses where a loaded library keeps its thread-local data, and crashes when it guesses wrong.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr Size kPortrait{640, 1136};
constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;
/// After a stall, such as loading a screen, the game goes on from where it was instead of leaping ahead.
constexpr Seconds kLongestFrame{0.1f};
constexpr int kBackgroundNapMilliseconds = 500;

using SdlText = SdlPointer<char, SDL_free>;

/// A portrait window as tall as the display comfortably allows.
Size fitToDisplay() {
    constexpr float kShareOfHeight = 0.9f;
    constexpr float kShortestShape = 0.85f; // on a low display a slightly wider window keeps the pieces large
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return kPortrait;
    const float height = static_cast<float>(usable.h) * kShareOfHeight;
    const float designHeight = std::clamp(height, kPortrait.height * kShortestShape, kPortrait.height);
    return {std::min(kPortrait.width * height / designHeight, static_cast<float>(usable.w)), height};
}

bool hasDisplay() {
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
}

/// SDL's own box breaks lines only where the text does, and a long reason would run off a small display.
std::string breakLines(std::string_view text) {
    constexpr std::size_t kLongestLine = 64;
    std::string broken;
    std::size_t lineStart = 0;
    for (const std::string_view word : split(text, ' ')) {
        if (broken.size() > lineStart)
            broken += broken.size() - lineStart + 1 + word.size() > kLongestLine ? '\n' : ' ';
        if (broken.ends_with('\n'))
            lineStart = broken.size();
        broken += word;
    }
    return broken;
}

Language preferredLanguage() {
    const SdlPointer<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    const bool isStated = locales && locales->language;
    return isStated && std::string_view(locales->language) != "en" ? Language::Other : Language::English;
}

class SdlWindow : public Window {
public:
    explicit SdlWindow(bool isOffscreen) : m_isOffscreen(isOffscreen) {}
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    ~SdlWindow() override {
        m_graphics.reset();
        m_context.reset();
        m_window.reset();
        SDL_Quit();
    }

    /// Gives the reason for a failure, or nothing.
    std::optional<std::string> open(const WindowOptions& options) {
        // Left to itself, SDL would fall back to drawing off screen when there is no display.
        if (m_isOffscreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        else if (!SDL_getenv("SDL_VIDEODRIVER"))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, m_isOffscreen ? "1" : "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (!m_isOffscreen && !hasDisplay())
            return "there is no display to open a window on";
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            return fmt::format("the display cannot be opened: {}", SDL_GetError());

        createWindow(options.title, options.size.value_or(m_isOffscreen ? kPortrait : fitToDisplay()));
        m_context.reset(m_window ? SDL_GL_CreateContext(m_window.get()) : nullptr);
        if (!m_context)
            return fmt::format("no OpenGL ES 2 window can be opened: {}", SDL_GetError());
        SDL_GL_SetSwapInterval(1);

        auto made = GlGraphics::create([this] { return getPixelSize(); });
        if (!made)
            return made.error();
        m_graphics = std::move(*made);
        return std::nullopt;
    }

    EngineSetup makeSetup(std::string assetsFolder) override {
        return {std::move(assetsFolder), getPixelSize(), m_isOffscreen ? Language::English : preferredLanguage(),
                std::move(m_graphics), m_isOffscreen ? nullptr : openMixerAudio()};
    }

    void setIcon(std::string_view file) override {
        const auto bytes = files().read(file);
        if (const auto icon = bytes ? decodePicture(*bytes) : Error{bytes.error()})
            SDL_SetWindowIcon(m_window.get(), icon->get());
        else
            log::error("{}: {}", file, icon.error());
    }

    void run(Engine& engine) override {
        present(engine);
        for (auto lastFrame = Clock::now(); !director().hasEnded();) {
            if (!director().isAnimating())
                SDL_WaitEventTimeout(nullptr, kBackgroundNapMilliseconds);
            for (SDL_Event event; SDL_PollEvent(&event);)
                deliverEvent(event, *m_window, engine);
            if (!director().isAnimating())
                continue;

            const auto frameStart = Clock::now();
            engine.tick(std::min<Seconds>(frameStart - lastFrame, kLongestFrame).count());
            lastFrame = frameStart;
            present(engine);
            // A little short of the interval, so that a display which paces the frames itself is never missed.
            std::this_thread::sleep_for(Seconds(director().getAnimationInterval() * 0.94f) -
                                        (Clock::now() - frameStart));
        }
        engine.enterBackground();
    }

    void present(Engine& engine) override {
        if (engine.render())
            SDL_GL_SwapWindow(m_window.get());
        if (const auto& scene = director().getRunningScene(); scene != m_shownScene.lock()) {
            m_shownScene = scene;
            log::info("Showing a new scene");
        }
    }

    Pixels capture(Engine& engine) override {
        engine.invalidate();
        engine.render();
        Pixels pixels;
        SDL_GL_GetDrawableSize(m_window.get(), &pixels.width, &pixels.height);
        const auto width = static_cast<std::size_t>(pixels.width);
        pixels.colors.resize(width * pixels.height);
        for (int row = 0; row < pixels.height; ++row)
            glReadPixels(0, pixels.height - 1 - row, pixels.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                         &pixels.colors[row * width]);
        for (Color& color : pixels.colors)
            color.alpha = 255;
        return pixels;
    }

private:
    void createWindow(const std::string& title, Size size) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(size.width), static_cast<int>(size.height),
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    }

    Size getPixelSize() const {
        glm::ivec2 extent;
        SDL_GL_GetDrawableSize(m_window.get(), &extent.x, &extent.y);
        return {static_cast<float>(extent.x), static_cast<float>(extent.y)};
    }

    bool m_isOffscreen;
    Weak<Scene> m_shownScene;
    SdlPointer<SDL_Window, SDL_DestroyWindow> m_window;
    SdlPointer<void, SDL_GL_DeleteContext> m_context;
    /// Made while a failure can still be reported, and held until makeSetup hands it on.
    std::unique_ptr<Graphics> m_graphics;
};

} // namespace

Result<std::unique_ptr<Window>> Window::open(const WindowOptions& options) {
    auto window = std::make_unique<SdlWindow>(options.isOffscreen);
    if (const auto failure = window->open(options))
        return Error{*failure};
    return std::unique_ptr<Window>(std::move(window));
}

bool Window::Pixels::savePng(const std::string& path) const {
    auto copy = colors; // SDL asks for pixels that it may write to
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0)
        return true;
    log::error("{}: {}", path, SDL_GetError());
    return false;
}

std::optional<Size> parseSize(std::string_view text) {
    const auto side = [](std::string_view digits) {
        const auto length = parseInteger(digits).value_or(0);
        return length >= kSmallestSide && length <= kLargestSide ? static_cast<float>(length) : 0.f;
    };
    const auto fields = split(text, 'x');
    const Size size = fields.size() == 2 ? Size{side(fields[0]), side(fields[1])} : Size{};
    return size.width > 0 && size.height > 0 ? std::optional(size) : std::nullopt;
}

std::string userDataFolder(const std::string& program) {
    const SdlText folder(SDL_GetPrefPath("", program.c_str()));
    std::string path = folder ? folder.get() : "";
    if (path.ends_with('/'))
        path.pop_back(); // the callers join names to it with a slash of their own
    return path;
}

std::string programFolder() {
    const SdlText folder(SDL_GetBasePath());
    return folder ? folder.get() : "";
}

void showDesktopAlert(const std::string& title, const std::string& text) {
    // Without a display SDL's call would fail at once, and the log has already said what the box would.
    if (hasDisplay())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), breakLines(text).c_str(), nullptr);
}

} // namespace engine
