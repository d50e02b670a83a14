#pragma once
// Flat shapes of one colour written straight into a surface's pixels (the window's, see
// DirectTarget), for many small shapes drawn together (the tanks): the software renderer
// blends each edge triangle of a shape through a scratch picture of its bounding box,
// while here a row of a shape's inside is one run of writes and only the pixels on its
// rim are worked out one by one.
//
// A shape looks as GeometryBatch draws it: its colour fades to clear across `feather`
// pixels centred on its outline (mitred at corners), or ends hard where `feather` is 0,
// and it blends over what is below by its alpha. A pixel is sampled at its top left
// corner, as the renderer samples triangles. Coordinates are the surface's pixels, y
// down; what falls outside the surface is left out. The surface has 32-bit pixels with
// red, green and blue in bits 16, 8 and 0 (ARGB8888 or XRGB8888); its alpha is kept.
#include <SDL.h>

#include <span>

#include "platform/Vector2.h"

namespace tanks::frontend {

class ShapeRaster {
public:
    static constexpr int kMaxCorners = 256;

    // A convex polygon, either winding; false (nothing drawn) when it has more than
    // kMaxCorners corners.
    static bool FillConvex(SDL_Surface& target, std::span<const Vector2> corners, SDL_Color colour,
                           float feather);
    // A true circle.
    static void FillCircle(SDL_Surface& target, Vector2 centre, float radius, SDL_Color colour,
                           float feather);
};

}  // namespace tanks::frontend
