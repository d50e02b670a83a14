#include "brain/fuzzy/FuzzySetLeftShoulder.h"

namespace tanks {

// Both parts are computed and the right one selected (no data-dependent branches).
float FuzzySetLeftShoulder::CalculateDOM(float val) const {
    const bool plateau = (val >= leftBound_) & (val <= peakPoint_);
    const bool falling = (val > peakPoint_) & (val < rightBound_);
    const float fall = invRight_ * (val - peakPoint_) + 1.0f;
    float dom = falling ? fall : 0.0f;
    dom = plateau ? 1.0f : dom;
    return OneAtZero(val) ? 1.0f : dom;
}

}  // namespace tanks
