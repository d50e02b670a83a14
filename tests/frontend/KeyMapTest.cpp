/*
 * Checks KeyFromScancode first against a table of chosen scancodes, some of which must come back
 * as Key::Unknown, then over the whole alphabet, with neither test starting SDL.
 */
#include "frontend/KeyMap.h"

#include <gtest/gtest.h>

namespace tanks::frontend {
namespace {

TEST(KeyMapTest, ScancodesMapToTheGamesKeys) {
    struct Case {
        SDL_Scancode scancode;
        Key key;
    };
    // Two scancodes may share one key: the keypad's digits give the same keys as the top row's,
    // and its Enter gives Key::Return. Its plus, minus, multiply, divide and period keep keys of
    // their own, and left and right modifiers stay apart. SDL numbers 0 after 9, so zero needs its
    // own rows.
    const Case cases[] = {
        {SDL_SCANCODE_A, Key::A},
        {SDL_SCANCODE_W, Key::W},
        {SDL_SCANCODE_Z, Key::Z},
        {SDL_SCANCODE_1, Key::Num1},
        {SDL_SCANCODE_9, Key::Num9},
        {SDL_SCANCODE_0, Key::Num0},
        {SDL_SCANCODE_KP_4, Key::Num4},
        {SDL_SCANCODE_KP_0, Key::Num0},
        {SDL_SCANCODE_F1, Key::F1},
        {SDL_SCANCODE_F12, Key::F12},
        {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_RETURN, Key::Return},
        {SDL_SCANCODE_KP_ENTER, Key::Return},
        {SDL_SCANCODE_TAB, Key::Tab},
        {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_DELETE, Key::Delete},
        {SDL_SCANCODE_LEFT, Key::Left},
        {SDL_SCANCODE_RIGHT, Key::Right},
        {SDL_SCANCODE_UP, Key::Up},
        {SDL_SCANCODE_DOWN, Key::Down},
        {SDL_SCANCODE_LSHIFT, Key::LeftShift},
        {SDL_SCANCODE_RSHIFT, Key::RightShift},
        {SDL_SCANCODE_LCTRL, Key::LeftControl},
        {SDL_SCANCODE_RCTRL, Key::RightControl},
        {SDL_SCANCODE_LALT, Key::LeftAlt},
        {SDL_SCANCODE_RALT, Key::RightAlt},
        {SDL_SCANCODE_KP_9, Key::Num9},
        {SDL_SCANCODE_KP_PLUS, Key::KeypadPlus},
        {SDL_SCANCODE_KP_MINUS, Key::KeypadMinus},
        {SDL_SCANCODE_KP_MULTIPLY, Key::KeypadMultiply},
        {SDL_SCANCODE_KP_DIVIDE, Key::KeypadDivide},
        {SDL_SCANCODE_KP_PERIOD, Key::KeypadPeriod},
        {SDL_SCANCODE_CAPSLOCK, Key::Unknown},
        {SDL_SCANCODE_F13, Key::Unknown},
        {SDL_SCANCODE_KP_EQUALS, Key::Unknown},
        {SDL_SCANCODE_LGUI, Key::Unknown},
    };
    for (const Case& c : cases) {
        // A mismatch prints the scancode's name and the loop goes on, so one run shows every wrong
        // row.
        EXPECT_EQ(KeyFromScancode(c.scancode), c.key) << SDL_GetScancodeName(c.scancode);
    }
}

TEST(KeyMapTest, EveryLetterMapsToItsOwnKey) {
    for (int i = 0; i < 26; ++i) {
        // SDL numbers A to Z without gaps, so i = 25 gives SDL_SCANCODE_Z; the check below needs
        // Key's letters to be consecutive too.
        const auto scancode = static_cast<SDL_Scancode>(SDL_SCANCODE_A + i);
        EXPECT_EQ(static_cast<int>(KeyFromScancode(scancode)), static_cast<int>(Key::A) + i);
    }
}

}  // namespace
}  // namespace tanks::frontend
