/*
 * Tells whether a kept picture fits a request: size, radius and all four colour channels must
 * agree.
 */
#include "frontend/ShapeStamps.h"

#include "frontend/SameColour.h"

namespace tanks::frontend {

bool ShapeKey::Matches(const ShapeKey& other) const {
    return size == other.size && radius == other.radius && SameColour(colour, other.colour);
}

}  // namespace tanks::frontend
