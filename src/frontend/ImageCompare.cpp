/*
 * Compares two pictures byte by byte and gathers both measures in a single walk over the pixels.
 * The sums stay whole numbers until the final divisions.
 */
#include "frontend/ImageCompare.h"

#include <algorithm>
#include <cstdlib>

namespace tanks::frontend {

ImageDifference CompareImages(const Image& a, const Image& b, int threshold) {
    ImageDifference result;
    result.sameSize = a.width == b.width && a.height == b.height && a.rgb.size() == b.rgb.size();
    // Two empty pictures return here as the same size with zero difference, which also keeps the
    // divisions below from dividing by zero.
    if (!result.sameSize || a.rgb.empty())
        return result;
    long long total = 0;
    long long over = 0;
    for (std::size_t i = 0; i < a.rgb.size(); i += 3) {
        int worst = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            const int d = std::abs(static_cast<int>(a.rgb[i + c]) - static_cast<int>(b.rgb[i + c]));
            total += d;
            worst = std::max(worst, d);
        }
        // Channel differences of 3, 0 and 9 add 12 to `total`, but the pixel counts once, and only
        // for a threshold below 9.
        over += worst > threshold ? 1 : 0;
    }
    result.meanAbsolute = static_cast<double>(total) / static_cast<double>(a.rgb.size());
    result.fractionOver = static_cast<double>(over) / static_cast<double>(a.rgb.size() / 3);
    return result;
}

}  // namespace tanks::frontend
