#pragma once
// The area of a trigger: whether a round entity at a position touches it.
#include "platform/Vector2.h"

namespace tanks {

class TriggerRegion {
public:
    virtual ~TriggerRegion() = default;
    // [Units: world units] entityRadius >= 0.
    virtual bool IsTouch(Vector2 entityPos, float entityRadius) const = 0;
};

}  // namespace tanks
