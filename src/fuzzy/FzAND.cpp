/*
 * Finds the degree of an AND by asking each operand in turn, so nested compounds are evaluated
 * recursively.
 */
#include "fuzzy/FzAND.h"

#include <limits>

namespace tanks {

float FzAND::GetDOM() const {
    // Starts above the range of degrees, so an operand replaces it.
    float smallest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < count; ++i) {
        const float dom = terms[i]->GetDOM();
        if (dom < smallest)
            smallest = dom;
    }
    return smallest;
}

}  // namespace tanks
