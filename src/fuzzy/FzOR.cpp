/*
 * Finds the degree of an OR by asking each operand in turn, so nested compounds are evaluated
 * recursively.
 */
#include "fuzzy/FzOR.h"

#include <limits>

namespace tanks {

float FzOR::GetDOM() const {
    // Starts below the range of degrees, so even an operand at 0 replaces it.
    float largest = -std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < count; ++i) {
        const float dom = terms[i]->GetDOM();
        if (dom > largest)
            largest = dom;
    }
    return largest;
}

}  // namespace tanks
