#pragma once
// The common data of the triangle and the two shoulders: a peak with a left and a right
// offset. Each shape turns them into its membership function.
#include "fuzzy/FuzzySetBase.h"

namespace tanks {

class FuzzySetSloped : public FuzzySetBase {
public:
    float PeakPoint() const { return peakPoint; }
    float LeftOffset() const { return leftOffset; }
    float RightOffset() const { return rightOffset; }

protected:
    FuzzySetSloped(float representative, const FuzzyMembership& membershipFunction, float peak,
                   float left, float right)
        : FuzzySetBase(representative, membershipFunction),
          peakPoint(peak),
          leftOffset(left),
          rightOffset(right) {}

private:
    float peakPoint;
    float leftOffset;
    float rightOffset;
};

}  // namespace tanks
