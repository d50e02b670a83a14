#pragma once
// The common data of the triangle and the two shoulders: a peak with a left and a right
// offset. Each shape turns them into its membership function.
#include "fuzzy/FuzzySetBase.h"

namespace tanks {

class FuzzySetSloped : public FuzzySetBase {
public:
    float PeakPoint() const { return peakPoint_; }
    float LeftOffset() const { return leftOffset_; }
    float RightOffset() const { return rightOffset_; }

protected:
    FuzzySetSloped(float representativeValue, const FuzzyMembership& membership, float peak,
                   float left, float right)
        : FuzzySetBase(representativeValue, membership),
          peakPoint_(peak),
          leftOffset_(left),
          rightOffset_(right) {}

private:
    float peakPoint_;
    float leftOffset_;
    float rightOffset_;
};

}  // namespace tanks
