#pragma once
// An axis-aligned rectangle (y grows upwards, so topLeft.y is the top edge): touched when
// the entity's bounding square overlaps it; touching edges count.
#include "arms/triggers/TriggerRegion.h"

namespace tanks {

class TriggerRegionRectangle : public TriggerRegion {
public:
    TriggerRegionRectangle(Vector2 topLeftCorner, Vector2 bottomRightCorner)
        : topLeft(topLeftCorner), bottomRight(bottomRightCorner) {}

    bool IsTouch(Vector2 entityPos, float entityRadius) const override {
        return !(
            topLeft.x > entityPos.x + entityRadius || bottomRight.x < entityPos.x - entityRadius ||
            topLeft.y < entityPos.y - entityRadius || bottomRight.y > entityPos.y + entityRadius);
    }

private:
    Vector2 topLeft;
    Vector2 bottomRight;
};

}  // namespace tanks
