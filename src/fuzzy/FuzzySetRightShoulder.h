#pragma once
// A right shoulder: rising from peak - left (excluded) to the peak, then 1 on the plateau up
// to peak + right (included). A zero offset makes the set 1 at 0.
#include "fuzzy/FuzzySetSloped.h"

namespace tanks {

class FuzzySetRightShoulder : public FuzzySetSloped {
public:
    // The representative value is the middle of the plateau.
    FuzzySetRightShoulder(float peak, float left, float right)
        : FuzzySetSloped(peak + right * 0.5f, FuzzyMembership::RightShoulder(peak, left, right),
                         peak, left, right) {}
};

}  // namespace tanks
