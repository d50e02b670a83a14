#pragma once
// A circle: touched when the entity's centre is closer than radius + the entity's radius
// (exactly at that distance it is not touched).
#include "arms/triggers/TriggerRegion.h"

namespace tanks {

class TriggerRegionCircle : public TriggerRegion {
public:
    TriggerRegionCircle(Vector2 centre, float circleRadius)
        : origin(centre), radius(circleRadius) {}

    bool IsTouch(Vector2 entityPos, float entityRadius) const override {
        const float reach = radius + entityRadius;
        return Vector2::DistanceSq(origin, entityPos) < reach * reach;
    }

    // Moves and resizes the circle in place (a pooled trigger set up again keeps its region).
    void Set(Vector2 centre, float circleRadius) {
        origin = centre;
        radius = circleRadius;
    }

    Vector2 Origin() const { return origin; }
    float Radius() const { return radius; }

private:
    Vector2 origin;
    float radius;
};

}  // namespace tanks
