#pragma once
// Plays the battle with a gamepad through the two sticks the touch scheme uses: the left
// stick moves, the right stick aims, and letting the right stick go or pulling the right
// trigger fires once (a release of the aim stick, as on a touch screen). The shoulder
// buttons ask for the previous or next weapon.
#include "platform/Input.h"

namespace tanks::frontend {

class GamepadControls {
public:
    static constexpr float kTriggerPull = 0.55f;     // [Limit: 0 to 1] a pull fires
    static constexpr float kTriggerRelease = 0.35f;  // and must drop below this to fire again

    // Once per frame after the gamepads were read; returns -1, 0 or +1: the weapon step
    // the shoulder buttons ask for.
    int Update(Input& input, float rightTrigger);

private:
    Vector2 lastAim{0.0f, 1.0f};
    bool triggerHeld = false;
};

}  // namespace tanks::frontend
