#pragma once
// An axis-aligned rectangle (y grows upwards, so topLeft.y is the top edge): touched when
// the entity's bounding square overlaps it; touching edges count.
#include "arms/triggers/TriggerRegion.h"

namespace tanks {

class TriggerRegionRectangle : public TriggerRegion {
public:
    TriggerRegionRectangle(Vector2 topLeft, Vector2 bottomRight)
        : topLeft_(topLeft), bottomRight_(bottomRight) {}

    bool IsTouch(Vector2 entityPos, float entityRadius) const override {
        return !(topLeft_.x > entityPos.x + entityRadius ||
                 bottomRight_.x < entityPos.x - entityRadius ||
                 topLeft_.y < entityPos.y - entityRadius ||
                 bottomRight_.y > entityPos.y + entityRadius);
    }

private:
    Vector2 topLeft_;
    Vector2 bottomRight_;
};

}  // namespace tanks
