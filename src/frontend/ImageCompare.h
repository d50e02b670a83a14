#pragma once
// How far two pictures differ, for golden-image tests: the mean absolute difference of
// the channels and the share of pixels where some channel differs by more than a
// threshold. Pictures of different sizes do not compare (sameSize is false).
#include "frontend/Image.h"

namespace tanks::frontend {

struct ImageDifference {
    bool sameSize = false;
    double meanAbsolute = 0.0;  // [Units: channel levels, 0 to 255]
    double fractionOver = 0.0;  // [Limit: 0 to 1]
};

ImageDifference CompareImages(const Image& a, const Image& b, int threshold);

}  // namespace tanks::frontend
