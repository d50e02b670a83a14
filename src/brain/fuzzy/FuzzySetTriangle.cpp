#include "brain/fuzzy/FuzzySetTriangle.h"

namespace tanks {

// Each side is computed and the right one selected, so a rating runs without data-dependent
// branches; the arithmetic is the plain formula of each side.
float FuzzySetTriangle::CalculateDOM(float val) const {
    const bool rising = (val <= peakPoint_) & (val > leftBound_);
    const bool falling = (val > peakPoint_) & (val < rightBound_);
    const float rise = invLeft_ * (val - leftBound_);
    const float fall = invRight_ * (val - peakPoint_) + 1.0f;
    float dom = falling ? fall : 0.0f;
    dom = rising ? rise : dom;
    return OneAtZero(val) ? 1.0f : dom;
}

}  // namespace tanks
