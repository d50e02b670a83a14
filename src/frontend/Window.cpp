#include "frontend/Window.h"

#include <algorithm>
#include <string_view>

namespace tanks::frontend {
namespace {

// A size that fits on the display the window opens on, leaving room for its frame.
// Offscreen drivers (tests, screenshots) have no screen to fit.
PixelSize FitToDisplay(PixelSize wanted) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver != nullptr ? driver : "";
    if (name == "dummy" || name == "offscreen")
        return wanted;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return wanted;
    return {std::min(wanted.width, usable.w), std::min(wanted.height, usable.h)};
}

}  // namespace

std::unique_ptr<Window> Window::Open(const Options& options, std::string* error) {
    const WindowSettings settings = options.settings.Clamped();
    const PixelSize size = FitToDisplay({settings.width, settings.height});
    std::unique_ptr<Window> window(new Window());
    window->window_.reset(SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
        size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window->window_) {
        if (error != nullptr)
            *error = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window->window_.get(), WindowSettings::kMinWidth,
                             WindowSettings::kMinHeight);
    window->windowedSize_ = size;
    if (!window->CreateRenderer(options.allowAccelerated, error))
        return nullptr;
    if (settings.fullscreen)
        window->SetFullscreen(true);
    SDL_ShowWindow(window->window_.get());
    return window;
}

Window::~Window() = default;

bool Window::CreateRenderer(bool allowAccelerated, std::string* error) {
    // Linear filtering for textures drawn scaled (the font atlas).
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (allowAccelerated) {
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    }
    if (!renderer_)
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) {
        if (error != nullptr)
            *error = SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_.get(), &info) == 0) {
        accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    return true;
}

PixelSize Window::OutputSize() const {
    PixelSize size;
    if (SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height) != 0)
        return WindowSize();
    return size;
}

PixelSize Window::WindowSize() const {
    PixelSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
}

float Window::PixelScaleX() const {
    const PixelSize window = WindowSize();
    return window.width > 0 ? static_cast<float>(OutputSize().width) / window.width : 1.0f;
}

float Window::PixelScaleY() const {
    const PixelSize window = WindowSize();
    return window.height > 0 ? static_cast<float>(OutputSize().height) / window.height : 1.0f;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_.get());
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) != 0)
        return 0;
    return mode.refresh_rate;
}

void Window::SetFullscreen(bool fullscreen) {
    if (fullscreen == fullscreen_)
        return;
    if (SDL_SetWindowFullscreen(window_.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) !=
        0) {
        return;
    }
    fullscreen_ = fullscreen;
    // Back in a window, the size it had before (not every video driver restores it).
    if (!fullscreen)
        SDL_SetWindowSize(window_.get(), windowedSize_.width, windowedSize_.height);
}

bool Window::IsFullscreenKey(const SDL_KeyboardEvent& key) {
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
            if (event.window.windowID != SDL_GetWindowID(window_.get()))
                return WindowSignal::None;
            return HandleWindowEvent(event.window);
        case SDL_KEYDOWN:
            if (!IsFullscreenKey(event.key))
                return WindowSignal::None;
            SetFullscreen(!fullscreen_);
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
            focused_ = false;
            return WindowSignal::FocusLost;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            return WindowSignal::FocusGained;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            return WindowSignal::Minimised;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (!minimised_)
                return WindowSignal::Resized;
            minimised_ = false;
            return WindowSignal::Restored;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // While fullscreen the window has the display's size: keep the windowed one.
            if (!fullscreen_ && (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MAXIMIZED) == 0)
                windowedSize_ = WindowSize();
            return WindowSignal::Resized;
        default:
            return WindowSignal::None;
    }
}

WindowSettings Window::Settings() const {
    const bool maximised = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MAXIMIZED) != 0;
    const PixelSize size = fullscreen_ || maximised ? windowedSize_ : WindowSize();
    WindowSettings settings;
    settings.width = size.width;
    settings.height = size.height;
    settings.fullscreen = fullscreen_;
    return settings.Clamped();
}

}  // namespace tanks::frontend
