/*
 * Owns the SDL window and its renderer and keeps their state in step with SDL's events. Open
 * creates the window hidden, then the renderer, then applies fullscreen and shows it. HandleEvent
 * updates the focus, minimised and fullscreen state and returns a signal for the caller to act on.
 * The windowed size is tracked apart from the current one, so that leaving fullscreen and saving
 * the settings both use the size of the ordinary window.
 */
#include "frontend/Window.h"

#include <algorithm>
#include <string_view>

namespace tanks::frontend {
namespace {

// A size that fits on the display the window opens on, leaving room for its frame.
// Offscreen drivers (tests, screenshots) have no screen to fit.
PixelSize FitToDisplay(PixelSize wanted) {
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL returns null when no video driver is running, and a string_view must not be built from
    // null.
    const std::string_view name = driver != nullptr ? driver : "";
    if (name == "dummy" || name == "offscreen")
        return wanted;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return wanted;
    // Width and height are limited separately, so the shape may change: 1920 x 1080 on a usable
    // area of 1366 x 728 becomes 1366 x 728.
    return {std::min(wanted.width, usable.w), std::min(wanted.height, usable.h)};
}

}  // namespace

// Returns null on failure, with SDL's message in `error` if one was passed; whatever was already
// created is freed with `opened`.
std::unique_ptr<Window> Window::Open(const Options& options, std::string* error) {
    const WindowSettings settings = options.settings.Clamped();
    const PixelSize size = FitToDisplay({settings.width, settings.height});
    std::unique_ptr<Window> opened(new Window());
    opened->window.reset(SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
        size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!opened->window) {
        if (error != nullptr)
            *error = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(opened->window.get(), WindowSettings::kMinWidth,
                             WindowSettings::kMinHeight);
    // Must be set before SetFullscreen, since this is the size that leaving fullscreen goes back
    // to.
    opened->windowedSize = size;
    if (!opened->CreateRenderer(options.allowAccelerated, error))
        return nullptr;
    // If the switch fails, the window still opens, only not in fullscreen.
    if (settings.fullscreen)
        opened->SetFullscreen(true);
    SDL_ShowWindow(opened->window.get());
    return opened;
}

Window::~Window() = default;

// Tries an accelerated renderer with vsync first and falls back to software. The scale hint
// affects only textures created after it is set, so it comes before any are made.
bool Window::CreateRenderer(bool allowAccelerated, std::string* error) {
    // Linear filtering for textures drawn scaled (the font atlas).
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (allowAccelerated) {
        renderer.reset(SDL_CreateRenderer(window.get(), -1,
                                          SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    }
    if (!renderer)
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        if (error != nullptr)
            *error = SDL_GetError();
        return false;
    }
    // Asks the renderer what it really got, because the fallback or the driver may differ from the
    // request.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer.get(), &info) == 0) {
        accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
        vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    // SDL's default mode for fills and lines ignores alpha, so translucent shapes would come out
    // solid without this.
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    return true;
}

// In renderer pixels, which can outnumber the window's own units on a high-DPI display.
PixelSize Window::OutputSize() const {
    PixelSize size;
    if (SDL_GetRendererOutputSize(renderer.get(), &size.width, &size.height) != 0)
        return WindowSize();
    return size;
}

PixelSize Window::WindowSize() const {
    PixelSize size;
    SDL_GetWindowSize(window.get(), &size.width, &size.height);
    return size;
}

// Factor from window coordinates, such as mouse positions, to renderer pixels: 2560 pixels across
// a window 1280 wide give 2. A width of zero gives 1 instead of a division by zero.
float Window::PixelScaleX() const {
    const PixelSize windowSize = WindowSize();
    return windowSize.width > 0 ? static_cast<float>(OutputSize().width) / windowSize.width : 1.0f;
}

float Window::PixelScaleY() const {
    const PixelSize windowSize = WindowSize();
    return windowSize.height > 0 ? static_cast<float>(OutputSize().height) / windowSize.height
                                 : 1.0f;
}

// Zero means the rate is unknown, so callers must not divide by it unchecked.
int Window::RefreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window.get());
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) != 0)
        return 0;
    return mode.refresh_rate;
}

void Window::SetFullscreen(bool value) {
    if (value == fullscreen)
        return;
    if (SDL_SetWindowFullscreen(window.get(), value ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        return;
    }
    // Reached only when SDL made the switch, so a failed one leaves the flag as it was.
    fullscreen = value;
    // Back in a window, the size it had before (not every video driver restores it).
    if (!value)
        SDL_SetWindowSize(window.get(), windowedSize.width, windowedSize.height);
}

bool Window::IsFullscreenKey(const SDL_KeyboardEvent& key) {
    // Without this, holding the key down would keep flipping the mode.
    if (key.repeat != 0)
        return false;
    if (key.keysym.scancode == SDL_SCANCODE_F11)
        return true;
    const bool enter =
        key.keysym.scancode == SDL_SCANCODE_RETURN || key.keysym.scancode == SDL_SCANCODE_KP_ENTER;
    return enter && (key.keysym.mod & KMOD_ALT) != 0;
}

WindowSignal Window::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return WindowSignal::CloseRequested;
        case SDL_WINDOWEVENT:
            // SDL has one event queue for all windows, so events of other windows are dropped
            // here.
            if (event.window.windowID != SDL_GetWindowID(window.get()))
                return WindowSignal::None;
            return HandleWindowEvent(event.window);
        case SDL_KEYDOWN:
            if (!IsFullscreenKey(event.key))
                return WindowSignal::None;
            SetFullscreen(!fullscreen);
            return WindowSignal::FullscreenChanged;
        default:
            return WindowSignal::None;
    }
}

WindowSignal Window::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            return WindowSignal::CloseRequested;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused = false;
            return WindowSignal::FocusLost;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused = true;
            return WindowSignal::FocusGained;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised = true;
            return WindowSignal::Minimised;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // SDL also sends these when a window is maximised or returns from that, so only the
            // minimised flag tells a real return from the taskbar.
            if (!minimised)
                return WindowSignal::Resized;
            minimised = false;
            return WindowSignal::Restored;
        // SDL sends this for resizes by the user and by the program alike, so
        // SDL_WINDOWEVENT_RESIZED needs no case of its own.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // While fullscreen the window has the display's size: keep the windowed one.
            if (!fullscreen && (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MAXIMIZED) == 0)
                windowedSize = WindowSize();
            return WindowSignal::Resized;
        default:
            return WindowSignal::None;
    }
}

WindowSettings Window::Settings() const {
    const bool maximised = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MAXIMIZED) != 0;
    // A fullscreen or maximised window saves its earlier windowed size; otherwise the next start
    // would open an ordinary window as large as the screen.
    const PixelSize size = fullscreen || maximised ? windowedSize : WindowSize();
    WindowSettings settings;
    settings.width = size.width;
    settings.height = size.height;
    settings.fullscreen = fullscreen;
    return settings.Clamped();
}

}  // namespace tanks::frontend
