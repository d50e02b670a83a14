#pragma once
// Pictures of unrotated rounded rectangles kept for reuse: a HUD panel or button that
// stays the same from frame to frame is then one copy, which the software renderer blends
// many times faster per pixel than the triangles of the shape itself.
//
// A picture holds the shape as it is to be drawn, its alpha included, its edges fading to
// clear. Entries are keyed by the pixel size, the corner radius and the colour; when all
// are taken the one used longest ago is redrawn.
#include <SDL.h>

#include "frontend/KeptTextures.h"
#include "platform/Vector2.h"

namespace tanks::frontend {

struct ShapeKey {
    Vector2 size;  // [Units: pixels]
    float radius = 0.0f;
    SDL_Color colour{};

    bool Matches(const ShapeKey& other) const;
    void Store(const ShapeKey& other) { *this = other; }
};

using ShapeStamps = KeptTextures<ShapeKey, 24>;

}  // namespace tanks::frontend
