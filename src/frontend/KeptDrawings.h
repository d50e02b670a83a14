#pragma once
// Pictures of drawings that recur frame after frame unturned, only their place changing
// (an item lying on the map, its shadow), kept by what they show, the scale and the
// quarter pixel their anchor falls on: copying one is many times cheaper for the software
// renderer than the feathered triangles of its shapes, and four steps of a pixel each
// way keep their slow movements smooth.
#include "frontend/KeptTextures.h"

namespace tanks::frontend {

struct DrawingKey {
    int kind = 0;        // what the drawing shows, as its caller numbers them
    float scale = 0.0f;  // [Units: pixels per unit]
    int quarterX = 0;    // [Limit: 0 to 3] of a pixel, where the anchor falls
    int quarterY = 0;

    bool Matches(const DrawingKey& other) const {
        return kind == other.kind && scale == other.scale && quarterX == other.quarterX &&
               quarterY == other.quarterY;
    }
    void Store(const DrawingKey& other) { *this = other; }
};

using KeptDrawings = KeptTextures<DrawingKey, 96>;

}  // namespace tanks::frontend
