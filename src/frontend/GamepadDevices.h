#pragma once
// The gamepads plugged in, through SDL_GameController, and the one the player uses.
//
// Pads are opened as SDL announces them (also those present at start) and closed when
// unplugged; the first one still plugged in is the player's. Its buttons are reported as
// their events arrive (a tap within one frame still counts); its sticks and triggers are
// read each frame in Update(), with a round dead zone, y up.
//   A South, B East, X West, Y North, shoulders, Start, Back (Select).
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/Vector2.h"

namespace tanks::frontend {

class GamepadDevices {
public:
    // [Limit: 0 to 1] Stick travel read as centred; the rest is stretched to 0..1.
    static constexpr float kDeadZone = 0.15f;

    explicit GamepadDevices(Input& target);
    ~GamepadDevices();
    GamepadDevices(const GamepadDevices&) = delete;
    GamepadDevices& operator=(const GamepadDevices&) = delete;

    // True when the event was a gamepad event.
    bool Handle(const SDL_Event& event);
    // Reads the player's pad's sticks (after the frame's events).
    void Update();

    int Count() const { return static_cast<int>(pads.size()); }
    // The player's pad's name; empty with none.
    std::string ActiveName() const;
    // [Limit: 0 to 1] The player's pad's triggers (Input has no place for them yet).
    float LeftTrigger() const { return leftTrigger; }
    float RightTrigger() const { return rightTrigger; }

    // A stick's raw position with the dead zone cut out, at most length 1.
    static Vector2 ApplyDeadZone(Vector2 raw, float deadZone = kDeadZone);

private:
    struct ControllerCloser {
        void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
    };
    struct Pad {
        SDL_JoystickID id;
        std::unique_ptr<SDL_GameController, ControllerCloser> controller;
    };

    void Added(int deviceIndex);
    void Removed(SDL_JoystickID id);
    void Button(const SDL_ControllerButtonEvent& button);
    bool IsActive(SDL_JoystickID id) const { return !pads.empty() && pads.front().id == id; }
    void ReleasePad();
    Vector2 ReadStick(SDL_GameControllerAxis x, SDL_GameControllerAxis y) const;
    float ReadAxis(SDL_GameControllerAxis axis) const;

    Input& input;
    std::vector<Pad> pads;
    float leftTrigger = 0.0f;
    float rightTrigger = 0.0f;
};

}  // namespace tanks::frontend
