/*
 * Draws soft-edged discs from coverage masks that are built once. Blend has the masks built at the
 * first disc that needs them, picks one by the rounded radius and centre, clips it to the surface
 * and mixes the colour in row by row. A Mask only holds positions in the shared coverage and spans
 * vectors, so the three are filled together and must stay in step.
 */
#include "frontend/DiscBlender.h"

#include <algorithm>
#include <cmath>

#include "frontend/ColourOver.h"

namespace tanks::frontend {

void DiscBlender::Build() {
    const int count = static_cast<int>(kMaxRadius) * kSteps;
    // With 40 * 4 = 160 steps this makes 161 * 4 = 644 entries. The four of step 0 stay blank: the
    // loop starts at 1 and Blend clamps to 1.
    masks.assign(IndexOf(count + 1, 0, 0), Mask{});
    coverage.clear();
    spans.clear();
    for (int step = 1; step <= count; ++step) {
        const float radius = static_cast<float>(step) / kSteps;
        for (int halfX = 0; halfX < 2; ++halfX) {
            for (int halfY = 0; halfY < 2; ++halfY) {
                Mask& mask = masks[IndexOf(step, halfX, halfY)];
                // Leaves room for the feather and the half-pixel shift: radius 1 gives 2 *
                // ceil(1.5) + 2 = 6.
                mask.side = 2 * static_cast<int>(std::ceil(radius + 0.5f)) + 2;
                mask.offset = coverage.size();
                mask.firstRow = spans.size();
                const float middle = static_cast<float>(mask.side / 2);
                const Vector2 at{middle + 0.5f * static_cast<float>(halfX),
                                 middle + 0.5f * static_cast<float>(halfY)};
                for (int y = 0; y < mask.side; ++y) {
                    // A row without coverage keeps x = side and y = 0, so Blend's loop over it
                    // does not run.
                    SDL_Point span{mask.side, 0};
                    for (int x = 0; x < mask.side; ++x) {
                        const float dx = static_cast<float>(x) + 0.5f - at.x;
                        const float dy = static_cast<float>(y) + 0.5f - at.y;
                        // The distance to the edge plus a half: a pixel whose centre lies right on
                        // the edge gets 0.5, stored as 128.
                        const float inside = radius + 0.5f - std::sqrt(dx * dx + dy * dy);
                        const auto a =
                            static_cast<Uint8>(std::lround(std::clamp(inside, 0.0f, 1.0f) * 255));
                        coverage.push_back(a);
                        if (a != 0) {
                            span.x = std::min(span.x, x);
                            span.y = x + 1;
                        }
                    }
                    spans.push_back(span);
                }
            }
        }
    }
}

bool DiscBlender::Blend(SDL_Surface& target, Vector2 centre, float radius, SDL_Color colour) {
    if (radius > kMaxRadius)
        return false;
    if (radius <= 0.0f || colour.a == 0)
        return true;
    if (masks.empty())
        Build();
    // Radii below an eighth of a pixel would round to step 0, which has no mask.
    const int step = std::clamp(static_cast<int>(std::lround(radius * kSteps)), 1,
                                static_cast<int>(kMaxRadius) * kSteps);
    // Where the renderer's cut of the triangles' corners puts the circle, on average:
    // half a pixel up and to the left; to the nearest half pixel.
    const long twiceX = std::lround(2.0f * centre.x - 1.0f);
    const long twiceY = std::lround(2.0f * centre.y - 1.0f);
    // The low bit is the half pixel, for negative positions as well, and taking it off makes the
    // halving below exact. A centre at 10 gives 19, so half 1 and whole pixel 9.
    const auto halfX = static_cast<int>(twiceX & 1), halfY = static_cast<int>(twiceY & 1);
    const Mask& mask = masks[IndexOf(step, halfX, halfY)];
    const int left = static_cast<int>((twiceX - halfX) / 2) - mask.side / 2;
    const int top = static_cast<int>((twiceY - halfY) / 2) - mask.side / 2;
    const int firstY = std::max(0, top), endY = std::min(target.h, top + mask.side);
    auto* pixels = static_cast<Uint8*>(target.pixels);
    for (int y = firstY; y < endY; ++y) {
        const int my = y - top;
        const SDL_Point span = spans[mask.firstRow + static_cast<std::size_t>(my)];
        const int from = std::max(0, left + span.x), to = std::min(target.w, left + span.y);
        auto* row =
            reinterpret_cast<Uint32*>(pixels + static_cast<std::ptrdiff_t>(y) * target.pitch);
        // Shifted back by left, so that cover[x] can be read with the surface's own x.
        const Uint8* cover =
            coverage.data() + mask.offset + static_cast<std::size_t>(my * mask.side) - left;
        for (int x = from; x < to; ++x) {
            // Coverage scales the colour's alpha: 128 with alpha 200 gives 100.
            const Uint32 a = DivideBy255(Uint32{cover[x]} * colour.a);
            if (a == 0)
                continue;
            row[x] = Over(
                row[x], (a << 24) | (Uint32{colour.r} << 16) | (Uint32{colour.g} << 8) | colour.b);
        }
    }
    return true;
}

}  // namespace tanks::frontend
