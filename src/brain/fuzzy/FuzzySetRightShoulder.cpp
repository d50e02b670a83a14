#include "brain/fuzzy/FuzzySetRightShoulder.h"

namespace tanks {

// Both parts are computed and the right one selected (no data-dependent branches).
float FuzzySetRightShoulder::CalculateDOM(float val) const {
    const bool rising = (val <= peakPoint_) & (val > leftBound_);
    const bool plateau = (val > peakPoint_) & (val <= rightBound_);
    const float rise = invLeft_ * (val - leftBound_);
    float dom = plateau ? 1.0f : 0.0f;
    dom = rising ? rise : dom;
    return OneAtZero(val) ? 1.0f : dom;
}

}  // namespace tanks
