#pragma once
// A singleton: 1 from mid - left to mid + right, both bounds included, 0 elsewhere.
#include "fuzzy/FuzzySetBase.h"

namespace tanks {

class FuzzySetSingleton : public FuzzySetBase {
public:
    FuzzySetSingleton(float mid, float left, float right)
        : FuzzySetBase(mid, FuzzyMembership::Singleton(mid, left, right)),
          midPoint_(mid),
          leftOffset_(left),
          rightOffset_(right) {}

    float MidPoint() const { return midPoint_; }
    float LeftOffset() const { return leftOffset_; }
    float RightOffset() const { return rightOffset_; }

private:
    float midPoint_;
    float leftOffset_;
    float rightOffset_;
};

}  // namespace tanks
