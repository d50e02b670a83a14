/*
 * Reads the tank's view angle and distance once in Init, then follows only its position and
 * heading on each MUpdate.
 */
#include "ui/VisionField.h"

#include "agent/Tank.h"

namespace tanks {

void VisionField::Init(const Tank& bot) {
    userEntity = &bot;
    shown = true;
    vision = bot.FOVAngle() * 0.5f;
    radius = bot.FOVDist();
    MUpdate();
}

void VisionField::MUpdate() {
    if (userEntity == nullptr) {
        return;
    }
    center = userEntity->Pos();
    direction = userEntity->Heading();
}

}  // namespace tanks
