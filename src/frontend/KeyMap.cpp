/*
 * Translates an SDL scancode into the game's own key in two steps: a switch names the keys that
 * stand alone, and whatever it leaves goes to a range check that works out letters, digits and
 * function keys by counting. The result depends on the scancode alone; no state is kept between
 * calls.
 */
#include "frontend/KeyMap.h"

namespace tanks::frontend {
namespace {

// The value `count` places after `first` in a run of the enumeration.
Key After(Key first, int count) {
    // Correct only while the enumeration lists the run unbroken and in SDL's order: SDL_SCANCODE_D
    // is 3 after SDL_SCANCODE_A, so it gives the value 3 after Key::A. A value inserted inside a
    // run would shift the keys behind it.
    return static_cast<Key>(static_cast<int>(first) + count);
}

// Scancodes in runs: letters, digits (1 to 9 then 0) and function keys.
Key RunKey(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
        return After(Key::A, s - SDL_SCANCODE_A);
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
        return After(Key::Num1, s - SDL_SCANCODE_1);
    // Keypad digits give the same keys as the top row, while the keypad's operators have keys of
    // their own.
    if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9)
        return After(Key::Num1, s - SDL_SCANCODE_KP_1);
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
        return After(Key::F1, s - SDL_SCANCODE_F1);
    return Key::Unknown;
}

}  // namespace

Key KeyFromScancode(SDL_Scancode scancode) {
    switch (scancode) {
        // SDL places 0 after 9 in both digit runs, so zero cannot be counted from Key::Num1 and is
        // named here.
        case SDL_SCANCODE_0:
        case SDL_SCANCODE_KP_0:
            return Key::Num0;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Return;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_DELETE:
            return Key::Delete;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightControl;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        case SDL_SCANCODE_KP_PLUS:
            return Key::KeypadPlus;
        case SDL_SCANCODE_KP_MINUS:
            return Key::KeypadMinus;
        case SDL_SCANCODE_KP_MULTIPLY:
            return Key::KeypadMultiply;
        case SDL_SCANCODE_KP_DIVIDE:
            return Key::KeypadDivide;
        case SDL_SCANCODE_KP_PERIOD:
            return Key::KeypadPeriod;
        default:
            return RunKey(scancode);
    }
}

}  // namespace tanks::frontend
