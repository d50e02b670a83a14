#pragma once
// The state of the player's devices for the current frame, filled by the front end
// (or a test) and read by the game: keys, mouse buttons, the pointer, whether the
// pointer is over a widget, the two on-screen sticks and a gamepad.
//
// Per frame the front end calls BeginFrame(), then reports what happened. "Down" means
// the key went down during this frame (true for exactly one frame, even for a tap that
// also ended this frame), "held" that it is down now.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Vector2.h"

namespace tanks {

enum class Key : std::uint8_t {
    Unknown,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Space,
    Escape,
    Return,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    // The keypad's own keys; its digits count as the digit keys and its Enter as Return.
    KeypadPlus,
    KeypadMinus,
    KeypadMultiply,
    KeypadDivide,
    KeypadPeriod,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

enum class MouseButton : std::uint8_t { Left, Right, Middle, Count };

// Went-down / held / went-up tracking for a fixed set of buttons.
template <std::size_t N>
class ButtonStates {
public:
    void BeginFrame() {
        down.fill(false);
        up.fill(false);
    }
    void Set(std::size_t i, bool pressed) {
        if (i >= N || held[i] == pressed)
            return;
        held[i] = pressed;
        (pressed ? down : up)[i] = true;
    }
    // The press of button i this frame was taken by someone: it no longer went down.
    void TakeDown(std::size_t i) {
        if (i < N)
            down[i] = false;
    }
    bool Held(std::size_t i) const { return i < N && held[i]; }
    bool Down(std::size_t i) const { return i < N && down[i]; }
    bool Up(std::size_t i) const { return i < N && up[i]; }
    void Clear() {
        held.fill(false);
        BeginFrame();
    }

private:
    std::array<bool, N> held{};
    std::array<bool, N> down{};
    std::array<bool, N> up{};
};

// An on-screen stick: a direction of length at most 1, and a release event carrying
// the direction the stick had when it was let go.
class Joystick {
public:
    using ReleaseListener = std::function<void(Vector2 direction)>;

    Vector2 Direction() const { return direction; }
    bool IsHeld() const { return held; }
    // The stick is touched and points along `towards` (longer ones are cut to 1).
    void Hold(Vector2 towards);
    // The stick is let go: listeners hear the last direction, which then becomes zero.
    void Release();

    // Returns an id for RemoveReleaseListener.
    int AddReleaseListener(ReleaseListener listener);
    void RemoveReleaseListener(int id);
    void ClearReleaseListeners() { listeners.clear(); }

    bool IsVisible() const { return visible; }
    void SetVisible(bool value) { visible = value; }

private:
    Vector2 direction;
    bool held = false;
    bool visible = true;
    int nextId = 1;
    std::vector<std::pair<int, ReleaseListener>> listeners;
};

// A gamepad's two sticks (each of length at most 1) and buttons.
enum class PadButton : std::uint8_t {
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    Start,
    Back,
    Count
};

class Gamepad {
public:
    bool IsConnected() const { return connected; }
    void SetConnected(bool value) { connected = value; }
    Vector2 LeftStick() const { return left; }
    Vector2 RightStick() const { return right; }
    void SetSticks(Vector2 leftStick, Vector2 rightStick);
    bool GetButton(PadButton b) const { return buttons.Held(static_cast<std::size_t>(b)); }
    bool GetButtonDown(PadButton b) const { return buttons.Down(static_cast<std::size_t>(b)); }
    void SetButton(PadButton b, bool pressed) { buttons.Set(static_cast<std::size_t>(b), pressed); }
    void BeginFrame() { buttons.BeginFrame(); }

private:
    bool connected = false;
    Vector2 left;
    Vector2 right;
    ButtonStates<static_cast<std::size_t>(PadButton::Count)> buttons;
};

class Input {
public:
    // The devices of the running game.
    static Input& Main();

    // Start of a frame: forgets which keys and buttons went down or up last frame.
    void BeginFrame();
    // Everything released and centred (a scene change, tests).
    void Reset();

    // ---- Filled by the front end ----
    void SetKey(Key key, bool pressed) { keys.Set(static_cast<std::size_t>(key), pressed); }
    void SetMouseButton(MouseButton b, bool pressed) {
        mouse.Set(static_cast<std::size_t>(b), pressed);
    }
    // [Units: screen pixels, origin at the top left]
    void SetPointer(Vector2 screenPixels) { pointer = screenPixels; }
    void SetPointerOverWidget(bool over) { pointerOverWidget = over; }
    // A display drawn over the game (the debug overlay) took this frame's press of `key`:
    // the game does not see it go down.
    void TakeKeyDown(Key key) { keys.TakeDown(static_cast<std::size_t>(key)); }

    // ---- Read by the game ----
    bool GetKey(Key key) const { return keys.Held(static_cast<std::size_t>(key)); }
    bool GetKeyDown(Key key) const { return keys.Down(static_cast<std::size_t>(key)); }
    bool GetKeyUp(Key key) const { return keys.Up(static_cast<std::size_t>(key)); }
    bool GetMouseButton(MouseButton b) const { return mouse.Held(static_cast<std::size_t>(b)); }
    bool GetMouseButtonDown(MouseButton b) const { return mouse.Down(static_cast<std::size_t>(b)); }
    bool GetMouseButtonUp(MouseButton b) const { return mouse.Up(static_cast<std::size_t>(b)); }
    Vector2 PointerPosition() const { return pointer; }
    // True when the pointer is over a menu widget: a click there belongs to the menu.
    bool IsPointerOverWidget() const { return pointerOverWidget; }

    Joystick& MoveStick() { return moveStick; }
    Joystick& AimStick() { return aimStick; }
    const Joystick& MoveStick() const { return moveStick; }
    const Joystick& AimStick() const { return aimStick; }
    Gamepad& Pad() { return pad; }
    const Gamepad& Pad() const { return pad; }

private:
    ButtonStates<static_cast<std::size_t>(Key::Count)> keys;
    ButtonStates<static_cast<std::size_t>(MouseButton::Count)> mouse;
    Vector2 pointer;
    bool pointerOverWidget = false;
    Joystick moveStick;
    Joystick aimStick;
    Gamepad pad;
};

}  // namespace tanks
