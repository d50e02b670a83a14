#pragma once
// A triangle: rises from peak - left to the peak, falls to peak + right. It is 0 at both
// bounds, except that a set with a zero offset is 1 at 0.
#include "fuzzy/FuzzySetSloped.h"

namespace tanks {

class FuzzySetTriangle : public FuzzySetSloped {
public:
    // The representative value is the peak.
    FuzzySetTriangle(float mid, float left, float right)
        : FuzzySetSloped(mid, FuzzyMembership::Triangle(mid, left, right), mid, left, right) {}
};

}  // namespace tanks
