#pragma once
// Keyboard, text and mouse events made in software and queued on SDL, as a person's
// devices would send them to the test's window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>

namespace tanks::frontend::testing {

class SyntheticInput {
public:
    explicit SyntheticInput(SDL_Window& target) : window(target) {}

    void Push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    void Key(SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = code;
        e.key.keysym.sym = SDL_GetKeyFromScancode(code);
        e.key.windowID = SDL_GetWindowID(&window);
        Push(e);
    }
    // Typed text, as the text input of the system sends it (at most 31 bytes).
    void Text(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = SDL_GetWindowID(&window);
        std::snprintf(e.text.text, sizeof e.text.text, "%s", text);
        Push(e);
    }
    void MouseTo(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(&window);
        e.motion.x = x;
        e.motion.y = y;
        Push(e);
    }
    void Button(Uint8 button, int x, int y, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(&window);
        e.button.button = button;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }

private:
    SDL_Window& window;
};

}  // namespace tanks::frontend::testing
