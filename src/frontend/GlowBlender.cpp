/*
 * Turns a glow into a square table of alphas, then hands it to BlendMask with the tint and the
 * target's pixels. Blend first settles the sizes and places that need no drawing. MaskFor then
 * looks up the table by side and opacity, so glows differing only in colour share one, and a miss
 * overwrites the slot used longest ago.
 */
#include "frontend/GlowBlender.h"

#include <algorithm>
#include <cmath>

#include "frontend/GlowSprite.h"
#include "frontend/PixelBlend.h"

namespace tanks::frontend {

const GlowBlender::Mask& GlowBlender::MaskFor(int side, Uint8 opacity) {
    ++clock;
    Mask* oldest = &masks.front();
    for (Mask& mask : masks) {
        if (mask.lastUse != 0 && mask.side == side && mask.opacity == opacity) {
            mask.lastUse = clock;
            return mask;
        }
        // Slots never filled hold 0, so they are taken before a kept mask is dropped.
        if (mask.lastUse < oldest->lastUse)
            oldest = &mask;
    }
    Mask& mask = *oldest;
    mask.side = side;
    mask.opacity = opacity;
    mask.lastUse = clock;
    const auto count = static_cast<std::size_t>(side);
    mask.alpha.assign(count * count, 0);
    mask.spans.assign(count, SDL_Point{0, 0});
    const float half = static_cast<float>(side) * 0.5f;
    for (int y = 0; y < side; ++y) {
        // A row with no visible pixel keeps this start past its end, an empty span. With side 4
        // and opacity 255, row 0 becomes 1 to 3.
        SDL_Point span{side, 0};
        for (int x = 0; x < side; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - half;
            const float dy = static_cast<float>(y) + 0.5f - half;
            const float distance = std::sqrt(dx * dx + dy * dy) / half;
            const auto a = static_cast<Uint8>(std::lround(GlowSprite::Falloff(distance) * opacity));
            mask.alpha[static_cast<std::size_t>(y * side + x)] = a;
            if (a != 0) {
                span.x = std::min(span.x, x);
                span.y = x + 1;
            }
        }
        mask.spans[static_cast<std::size_t>(y)] = span;
    }
    return mask;
}

bool GlowBlender::Blend(SDL_Surface& target, SDL_Point corner, int side, SDL_Color tint) {
    if (side > kMaxSide)
        return false;
    // Nothing to draw counts as done, hence true.
    if (side <= 0 || tint.a == 0 || corner.x >= target.w || corner.y >= target.h ||
        corner.x + side <= 0 || corner.y + side <= 0)
        return true;
    const Mask& mask = MaskFor(side, tint.a);
    BlendMask(target, corner, {mask.alpha.data(), side, side, mask.spans.data()}, tint);
    return true;
}

}  // namespace tanks::frontend
