#pragma once
// A singleton: 1 from mid - left to mid + right, both bounds included, 0 elsewhere.
#include "fuzzy/FuzzySetBase.h"

namespace tanks {

class FuzzySetSingleton : public FuzzySetBase {
public:
    FuzzySetSingleton(float mid, float left, float right)
        : FuzzySetBase(mid, FuzzyMembership::Singleton(mid, left, right)),
          midPoint(mid),
          leftOffset(left),
          rightOffset(right) {}

    float MidPoint() const { return midPoint; }
    float LeftOffset() const { return leftOffset; }
    float RightOffset() const { return rightOffset; }

private:
    float midPoint;
    float leftOffset;
    float rightOffset;
};

}  // namespace tanks
