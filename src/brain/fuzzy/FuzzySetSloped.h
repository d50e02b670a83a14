#pragma once
// The common data of the triangle and the two shoulders: a peak with a left and a right
// offset, and the bounds and slopes derived from them once.
#include "brain/fuzzy/FuzzySetBase.h"

namespace tanks {

class FuzzySetSloped : public FuzzySetBase {
protected:
    FuzzySetSloped(float representativeValue, float peak, float left, float right)
        : FuzzySetBase(representativeValue),
          peakPoint_(peak),
          leftOffset_(left),
          rightOffset_(right) {}

    // True for the value 0 when an offset is 0: such a set is 1 there (every such set
    // peaks at 0, where the test and the peak coincide).
    bool OneAtZero(float val) const { return oneAtZero_ & (val == 0.0f); }

    float peakPoint_;
    float leftOffset_;
    float rightOffset_;
    bool oneAtZero_ = leftOffset_ == 0.0f || rightOffset_ == 0.0f;
    float leftBound_ = peakPoint_ - leftOffset_;
    float rightBound_ = peakPoint_ + rightOffset_;
    float invLeft_ = 1.0f / leftOffset_;     // the rising side's slope
    float invRight_ = -1.0f / rightOffset_;  // the falling side's slope
};

}  // namespace tanks
