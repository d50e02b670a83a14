#pragma once
// Small discs (smoke, fire, flashes) blended straight into the pixels the software
// renderer draws on, when it draws into the window (DirectTarget). The renderer blends a
// disc's triangles each through a scratch picture of its bounding box, and a tinted copy
// of a disc's picture through a general path, one pixel at a time; this blends each row
// of the disc once, from a kept mask of its coverage.
//
// A disc here looks as a feathered circle does: its colour, its alpha fading to clear
// across a pixel centred on its edge; its radius to a quarter pixel, and its centre to
// half a pixel where the renderer puts a circle's triangles, which it cuts to whole pixels
// up and to the left. The masks of every radius up to kMaxRadius, at each half pixel, are
// worked out at the first disc, so a steady frame allocates nothing.
#include <SDL.h>

#include <cstddef>
#include <vector>

#include "platform/Vector2.h"

namespace tanks::frontend {

class DiscBlender {
public:
    // [Units: pixels] Bigger discs are left to the renderer.
    static constexpr float kMaxRadius = 40.0f;
    // Radii are kept to 1 / kSteps of a pixel.
    static constexpr int kSteps = 4;

    // Blends a disc of `radius` about `centre` into the part of `target` it covers; false
    // (nothing drawn) when it is too big. [Units: pixels]
    bool Blend(SDL_Surface& target, Vector2 centre, float radius, SDL_Color colour);

private:
    // A square `side` pixels wide, the disc's centre half a pixel or none to the right
    // of and below its middle.
    struct Mask {
        int side = 0;
        std::size_t offset = 0;    // of its first pixel in `coverage`
        std::size_t firstRow = 0;  // of its first row in `spans`
    };
    static std::size_t IndexOf(int step, int halfX, int halfY) {
        return static_cast<std::size_t>(step * 4 + halfX * 2 + halfY);
    }

    void Build();

    std::vector<Mask> masks;       // by radius in steps, then the centre's half pixels
    std::vector<Uint8> coverage;   // of each mask's pixels, row by row
    std::vector<SDL_Point> spans;  // of each mask's rows: x first pixel, y one past the last
};

}  // namespace tanks::frontend
