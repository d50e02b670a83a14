#pragma once
// A singleton: 1 from mid - left to mid + right, both bounds included, 0 elsewhere.
#include "brain/fuzzy/FuzzySetBase.h"

namespace tanks {

class FuzzySetSingleton : public FuzzySetBase {
public:
    FuzzySetSingleton(float mid, float left, float right)
        : FuzzySetBase(mid), midPoint_(mid), leftOffset_(left), rightOffset_(right) {}

    float CalculateDOM(float val) const override {
        return (val >= midPoint_ - leftOffset_ && val <= midPoint_ + rightOffset_) ? 1.0f : 0.0f;
    }

private:
    float midPoint_;
    float leftOffset_;
    float rightOffset_;
};

}  // namespace tanks
