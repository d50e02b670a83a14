#pragma once
// Glows (light pools) blended straight into the pixels the software renderer draws on,
// when it draws into the window (DirectTarget). The renderer's own copy of a glow's
// picture blends one pixel at a time through a general path; this blends four at a time
// from a kept mask of the glow's alpha (BlendMask), and leaves the clear corners of its
// square alone.
//
// A glow here looks as the glow sprite copied at its size and tint does: the tint's
// colour, its alpha the tint's times GlowSprite::Falloff of the distance from the centre,
// its square on whole pixels. The masks of the few glow sizes in use are kept, so a steady
// frame allocates nothing.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Vector2.h"

namespace tanks::frontend {

class GlowBlender {
public:
    // [Units: pixels] Bigger glows are left to the renderer.
    static constexpr int kMaxSide = 1024;

    // Blends a glow `side` pixels square, its top left corner at `corner`, into the part of
    // `target` it covers; false (nothing drawn) when the glow is too big.
    bool Blend(SDL_Surface& target, SDL_Point corner, int side, SDL_Color tint);

private:
    // The alpha of a glow of one size and opacity, pixel by pixel, and the span of each
    // row that is not clear.
    struct Mask {
        int side = 0;
        Uint8 opacity = 0;
        std::vector<Uint8> alpha;
        std::vector<SDL_Point> spans;  // x: first pixel, y: one past the last
        std::uint64_t lastUse = 0;
    };
    static constexpr std::size_t kMasks = 4;

    const Mask& MaskFor(int side, Uint8 opacity);

    std::array<Mask, kMasks> masks;
    std::uint64_t clock = 0;
};

}  // namespace tanks::frontend
