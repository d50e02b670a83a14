#pragma once
// What the player's controls ask of the possessed tank this frame.
#include "platform/Vector2.h"

namespace tanks {

struct PlayerCommand {
    // Where to drive (zero: stay); a stick's deflection or a unit key direction.
    Vector2 moveDirection;
    // Keyboard and mouse: the world point to face. Touch sticks and gamepad: the aim
    // stick's direction (zero: not aiming).
    Vector2 shootDirection;
    // Fire this frame.
    bool shooting = false;
};

}  // namespace tanks
