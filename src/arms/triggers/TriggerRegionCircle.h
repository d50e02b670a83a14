#pragma once
// A circle: touched when the entity's centre is closer than radius + the entity's radius
// (exactly at that distance it is not touched).
#include "arms/triggers/TriggerRegion.h"

namespace tanks {

class TriggerRegionCircle : public TriggerRegion {
public:
    TriggerRegionCircle(Vector2 origin, float radius) : origin_(origin), radius_(radius) {}

    bool IsTouch(Vector2 entityPos, float entityRadius) const override {
        const float reach = radius_ + entityRadius;
        return Vector2::DistanceSq(origin_, entityPos) < reach * reach;
    }

    // Moves and resizes the circle in place (a pooled trigger set up again keeps its region).
    void Set(Vector2 origin, float radius) {
        origin_ = origin;
        radius_ = radius;
    }

    Vector2 Origin() const { return origin_; }
    float Radius() const { return radius_; }

private:
    Vector2 origin_;
    float radius_;
};

}  // namespace tanks
