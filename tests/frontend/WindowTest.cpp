/*
 * Opens real SDL windows and checks their size, their settings and the signals they make of SDL
 * events. Some events are built by hand and given straight to HandleEvent; those that SDL queues
 * itself, after a resize or a switch to fullscreen, reach the window through Follow. A test has to
 * call Follow before it reads state that depends on them.
 */
#include "frontend/Window.h"

#include <gtest/gtest.h>

#include "SdlFixture.h"
#include "platform/Preferences.h"
#include "platform/TempDir.h"

namespace tanks::frontend {
namespace {

class WindowTest : public testing::SdlTest {
protected:
    // A function that returns a value cannot use ASSERT, so a failed open is only recorded here
    // and null comes back. Callers must check the pointer before they use it.
    std::unique_ptr<Window> Open(const WindowSettings& settings) {
        Window::Options options;
        options.settings = settings;
        std::string error;
        std::unique_ptr<Window> window = Window::Open(options, &error);
        EXPECT_TRUE(window) << error;
        return window;
    }
    // Hands every queued event to the window and drops the signals it answers with.
    void Follow(Window& window) {
        Drain([&](const SDL_Event& e) { window.HandleEvent(e); });
    }
    static SDL_Event KeyDown(SDL_Scancode scancode, Uint16 mod) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.scancode = scancode;
        event.key.keysym.mod = mod;
        return event;
    }
};

TEST_F(WindowTest, OpensAt1280By720WithARenderer) {
    std::unique_ptr<Window> window = Open({});
    ASSERT_TRUE(window);
    EXPECT_EQ(window->WindowSize(), (PixelSize{1280, 720}));
    EXPECT_EQ(window->OutputSize(), (PixelSize{1280, 720}));
    EXPECT_FLOAT_EQ(window->PixelScaleX(), 1.0f);
    EXPECT_FALSE(window->IsFullscreen());
    EXPECT_FALSE(window->IsMinimised());
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(&window->Renderer(), &info), 0);
    // Which renderer SDL picks depends on the machine, so the window's answers are held against
    // SDL's own flags and not against fixed values.
    EXPECT_EQ(window->IsAccelerated(), (info.flags & SDL_RENDERER_ACCELERATED) != 0);
    EXPECT_EQ(window->HasVsync(), (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0);
}

TEST_F(WindowTest, TheSizeIsStoredOnCloseAndRestoredOnTheNextOpen) {
    tanks::testing::TempDir dir;
    {
        // Both objects live in an inner block, so the first window and store are gone before the
        // file is opened again. What comes back can then only have come from the disk.
        std::unique_ptr<Preferences> store = Preferences::OpenFile(dir / "preferences.txt");
        std::unique_ptr<Window> window = Open(WindowSettings::Load(*store));
        ASSERT_TRUE(window);
        SDL_SetWindowSize(&window->Handle(), 900, 600);
        // The resize is queued as events; the window gets them before its settings are read.
        Follow(*window);
        window->Settings().Store(*store);
        ASSERT_TRUE(store->Flush());
    }
    std::unique_ptr<Preferences> store = Preferences::OpenFile(dir / "preferences.txt");
    EXPECT_EQ(WindowSettings::Load(*store), (WindowSettings{900, 600, false}));
    std::unique_ptr<Window> window = Open(WindowSettings::Load(*store));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->WindowSize(), (PixelSize{900, 600}));
}

TEST_F(WindowTest, F11AndAltEnterToggleFullscreenAndTheWindowedSizeIsKept) {
    std::unique_ptr<Window> window = Open({1024, 640, false});
    ASSERT_TRUE(window);
    struct Case {
        SDL_Scancode scancode;
        Uint16 mod;
        bool toggles;
    };
    const Case cases[] = {{SDL_SCANCODE_F11, KMOD_NONE, true},
                          {SDL_SCANCODE_RETURN, KMOD_LALT, true},
                          {SDL_SCANCODE_KP_ENTER, KMOD_RALT, true},
                          {SDL_SCANCODE_RETURN, KMOD_NONE, false},
                          {SDL_SCANCODE_F10, KMOD_NONE, false}};
    // Follows the state the window should be in from case to case: F11 turns fullscreen on,
    // Alt+Enter off, Alt with the keypad's Enter on again, and the last two keys leave it on. The
    // cases therefore depend on their order.
    bool fullscreen = false;
    for (const Case& c : cases) {
        const WindowSignal signal = window->HandleEvent(KeyDown(c.scancode, c.mod));
        fullscreen = c.toggles ? !fullscreen : fullscreen;
        EXPECT_EQ(signal == WindowSignal::FullscreenChanged, c.toggles) << c.scancode;
        EXPECT_EQ(window->IsFullscreen(), fullscreen) << c.scancode;
        Follow(*window);
        // Width and height stay those of the windowed size even while the window is fullscreen, so
        // storing the settings then does not lose it.
        const WindowSettings settings = window->Settings();
        EXPECT_EQ(settings.width, 1024);
        EXPECT_EQ(settings.height, 640);
        EXPECT_EQ(settings.fullscreen, fullscreen);
    }
}

TEST_F(WindowTest, WindowEventsBecomeSignals) {
    std::unique_ptr<Window> window = Open({});
    ASSERT_TRUE(window);
    struct Case {
        SDL_WindowEventID event;
        WindowSignal signal;
    };
    // The order matters: focus is lost and then gained, the window minimised and then restored, so
    // the checks after the loop find it focused and not minimised.
    const Case cases[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, WindowSignal::FocusLost},
        {SDL_WINDOWEVENT_FOCUS_GAINED, WindowSignal::FocusGained},
        {SDL_WINDOWEVENT_MINIMIZED, WindowSignal::Minimised},
        {SDL_WINDOWEVENT_RESTORED, WindowSignal::Restored},
        {SDL_WINDOWEVENT_CLOSE, WindowSignal::CloseRequested},
        {SDL_WINDOWEVENT_MOVED, WindowSignal::None},
    };
    for (const Case& c : cases) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        // The event has to carry this window's id, since events for another id are ignored, as the
        // last check shows.
        event.window.windowID = SDL_GetWindowID(&window->Handle());
        event.window.event = static_cast<Uint8>(c.event);
        EXPECT_EQ(window->HandleEvent(event), c.signal) << static_cast<int>(c.event);
        if (c.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            EXPECT_FALSE(window->HasFocus());
        }
        if (c.event == SDL_WINDOWEVENT_MINIMIZED) {
            EXPECT_TRUE(window->IsMinimised());
        }
    }
    EXPECT_TRUE(window->HasFocus());
    EXPECT_FALSE(window->IsMinimised());
    SDL_Event other{};
    other.type = SDL_WINDOWEVENT;
    other.window.windowID = SDL_GetWindowID(&window->Handle()) + 100;
    other.window.event = SDL_WINDOWEVENT_CLOSE;
    EXPECT_EQ(window->HandleEvent(other), WindowSignal::None);  // another window's
}

}  // namespace
}  // namespace tanks::frontend
