#pragma once
// The game's window and its SDL renderer.
//
// Resizable and high-DPI aware: the renderer may have more pixels than the window has
// coordinates (OutputSize against WindowSize); everything is drawn in output pixels.
// The renderer is accelerated with vsync where the machine offers it, software otherwise.
// F11 and Alt+Enter switch between a window and desktop fullscreen. Settings() gives the
// size of the window as a window (not the fullscreen size) and the mode, for storing.
#include <SDL.h>

#include <memory>
#include <string>

#include "frontend/PixelSize.h"
#include "frontend/WindowSettings.h"

namespace tanks::frontend {

// What an event did to the window, for the game loop to act on.
enum class WindowSignal {
    None,
    CloseRequested,
    FocusLost,  // the game may pause
    FocusGained,
    Resized,    // the output size changed
    Minimised,  // draw nothing until Restored
    Restored,
    FullscreenChanged,
};

class Window {
public:
    struct Options {
        std::string title = "Tanks";
        WindowSettings settings;
        // False skips the accelerated renderer (tests that want the software one).
        bool allowAccelerated = true;
    };

    // Opens the window; null with the reason in `error` when SDL cannot.
    static std::unique_ptr<Window> Open(const Options& options, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window& Handle() const { return *window; }
    SDL_Renderer& Renderer() const { return *renderer; }

    // [Units: renderer pixels]
    PixelSize OutputSize() const;
    // [Units: window coordinates, the units of mouse events]
    PixelSize WindowSize() const;
    // Renderer pixels per window coordinate along x and y (2 on a typical high-DPI screen).
    float PixelScaleX() const;
    float PixelScaleY() const;

    bool IsAccelerated() const { return accelerated; }
    // The renderer was created with vsync (presenting waits for the display).
    bool HasVsync() const { return vsync; }
    // [Units: Hz] The display's refresh rate; 0 when SDL does not know it.
    int RefreshRate() const;

    bool IsFullscreen() const { return fullscreen; }
    void SetFullscreen(bool value);
    bool IsMinimised() const { return minimised; }
    bool HasFocus() const { return focused; }

    // Follows window events and the fullscreen keys; other events give None.
    WindowSignal HandleEvent(const SDL_Event& event);
    // The size to come back to and the mode, for the preferences store.
    WindowSettings Settings() const;

private:
    struct WindowDeleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };

    Window() = default;
    bool CreateRenderer(bool allowAccelerated, std::string* error);
    WindowSignal HandleWindowEvent(const SDL_WindowEvent& event);
    static bool IsFullscreenKey(const SDL_KeyboardEvent& key);

    std::unique_ptr<SDL_Window, WindowDeleter> window;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer;
    bool accelerated = false;
    bool vsync = false;
    bool fullscreen = false;
    bool minimised = false;
    bool focused = true;
    PixelSize windowedSize;
};

}  // namespace tanks::frontend
