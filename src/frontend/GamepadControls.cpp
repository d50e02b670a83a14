/*
 * Turns the gamepad's state into holds and releases of the two on-screen sticks, where releasing
 * the aim stick is what fires. Update compares this frame with the trigger state and aim kept from
 * earlier ones.
 */
#include "frontend/GamepadControls.h"

namespace tanks::frontend {

int GamepadControls::Update(Input& input, float rightTrigger) {
    Gamepad& pad = input.Pad();
    Joystick& move = input.MoveStick();
    Joystick& aim = input.AimStick();
    if (!pad.IsConnected()) {
        // The aim stick is left alone, as releasing it would fire.
        if (move.IsHeld())
            move.Release();
        triggerHeld = false;
        return 0;
    }
    const Vector2 left = pad.LeftStick(), right = pad.RightStick();
    if (left.LengthSq() > 0.0f)
        move.Hold(left);
    else if (move.IsHeld())
        move.Release();

    // Two thresholds stop a hovering trigger from firing repeatedly: 0.6 fires, 0.4 still counts
    // as held, 0.3 arms it again.
    const bool pulled = !triggerHeld && rightTrigger >= kTriggerPull;
    if (rightTrigger >= kTriggerPull)
        triggerHeld = true;
    else if (rightTrigger < kTriggerRelease)
        triggerHeld = false;

    if (right.LengthSq() > 0.0f) {
        lastAim = right;
        aim.Hold(right);
        if (pulled) {
            aim.Release();  // fires along the stick; it is held again next frame
        }
    } else if (aim.IsHeld()) {
        aim.Release();  // letting the stick go fires
    } else if (pulled) {
        aim.Hold(lastAim);
        aim.Release();
    }
    int step = 0;
    if (pad.GetButtonDown(PadButton::RightShoulder))
        ++step;
    if (pad.GetButtonDown(PadButton::LeftShoulder))
        --step;
    return step;
}

}  // namespace tanks::frontend
