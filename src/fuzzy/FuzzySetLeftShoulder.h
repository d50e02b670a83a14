#pragma once
// A left shoulder: 1 on the plateau from peak - left to the peak (both included), then
// falling to 0 at peak + right (excluded). A zero offset makes the set 1 at 0.
#include "fuzzy/FuzzySetSloped.h"

namespace tanks {

class FuzzySetLeftShoulder : public FuzzySetSloped {
public:
    // The representative value is the middle of the plateau.
    FuzzySetLeftShoulder(float peak, float left, float right)
        : FuzzySetSloped(peak - left * 0.5f, FuzzyMembership::LeftShoulder(peak, left, right), peak,
                         left, right) {}
};

}  // namespace tanks
