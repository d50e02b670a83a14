#pragma once
// The field-of-view overlay as a view-model: the view cone's half-angle, its centre,
// radius and direction around the possessed tank. The front end draws it while shown.
#include "platform/Vector2.h"

namespace tanks {

class Tank;

class VisionField {
public:
    // Follows the tank: the half-angle of its view and its view distance as the radius.
    void Init(const Tank& bot);
    // Centre and direction from the followed tank.
    void MUpdate();
    void Hide() { shown = false; }

    bool IsShown() const { return shown; }
    const Tank* UserEntity() const { return userEntity; }
    float Vision() const { return vision; }  // [Units: radians]
    Vector2 Center() const { return center; }
    float Radius() const { return radius; }
    Vector2 Direction() const { return direction; }

private:
    const Tank* userEntity = nullptr;
    bool shown = false;
    float vision = 0.0f;
    Vector2 center;
    float radius = 0.0f;
    Vector2 direction;
};

}  // namespace tanks
