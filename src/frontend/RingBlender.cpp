/*
 * Blends a ring, or a disc when the inner radius is 0 or less, straight into a surface's 32-bit
 * pixels with smooth edges. For each row it works out from circle chords which pixels are wholly
 * covered and which lie in the hole. Covered runs are blended in one go and the hole is jumped
 * over, which leaves the costly distance calculation to the pixels near an edge. Each edge fades
 * across one pixel centred on its radius, and the chords are taken half a pixel to either side to
 * match.
 */
#include "frontend/RingBlender.h"

#include <algorithm>
#include <cmath>

#include "frontend/ColourOver.h"

namespace tanks::frontend {
namespace {

// Half the width of a row `dy` from the centre of a circle of `radius`; negative when the
// row misses it.
float HalfChord(float radius, float dy) {
    // By Pythagoras: radius 5 at dy 3 gives 4. A row that just touches the circle counts as a
    // miss.
    const float s = radius * radius - dy * dy;
    return radius > 0.0f && s > 0.0f ? std::sqrt(s) : -1.0f;
}

}  // namespace

void RingBlender::Blend(SDL_Surface& target, Vector2 centre, float inner, float outer,
                        SDL_Color colour) {
    if (outer <= inner || outer <= 0.0f || colour.a == 0)
        return;
    inner = std::max(inner, 0.0f);
    // where the renderer's cut of the triangles' corners puts the circle, on average
    const Vector2 c = centre - Vector2{0.5f, 0.5f};
    const Uint32 rgb = (Uint32{colour.r} << 16) | (Uint32{colour.g} << 8) | colour.b;
    const Uint32 solid = (Uint32{colour.a} << 24) | rgb;
    // The pixel's alpha from the distance of its middle to the centre. Exactly on the outer edge
    // of a wide ring the cover is 0.5, so a colour alpha of 200 becomes 100. Multiplying both
    // edges' covers keeps a ring thinner than a pixel faint.
    const auto cover = [&](int x, float dy) {
        const float dx = static_cast<float>(x) + 0.5f - c.x;
        const float d = std::sqrt(dx * dx + dy * dy);
        const float out = std::clamp(outer + 0.5f - d, 0.0f, 1.0f);
        const float in = inner > 0.0f ? std::clamp(d - inner + 0.5f, 0.0f, 1.0f) : 1.0f;
        return static_cast<Uint32>(std::lround(out * in * static_cast<float>(colour.a)));
    };
    const int top = std::max(0, static_cast<int>(std::floor(c.y - outer - 0.5f)));
    const int bottom = std::min(target.h, static_cast<int>(std::ceil(c.y + outer + 0.5f)) + 1);
    auto* pixels = static_cast<Uint8*>(target.pixels);
    for (int y = top; y < bottom; ++y) {
        const float dy = static_cast<float>(y) + 0.5f - c.y;
        // Half a pixel beyond the outer radius, so rows that hold nothing but the faded edge are
        // still visited.
        const float reach = HalfChord(outer + 0.5f, dy);
        if (reach < 0.0f)
            continue;
        auto* row =
            reinterpret_cast<Uint32*>(pixels + static_cast<std::ptrdiff_t>(y) * target.pitch);
        const int from = std::max(0, static_cast<int>(std::floor(c.x - reach)));
        const int to = std::min(target.w, static_cast<int>(std::ceil(c.x + reach)) + 1);
        // The runs of whole cover: within the outer edge's inside, beyond the inner edge's
        // outside; the hole: within the inner edge's inside. Pixels by their middles.
        const float full = HalfChord(outer - 0.5f, dy);
        const float clear = inner > 0.0f ? HalfChord(inner - 0.5f, dy) : -1.0f;
        // -1 marks a disc, which has one run. With a hole, a row passing above or below it gets 0
        // instead, so its two runs meet at the centre.
        const float beyond = inner > 0.0f ? std::max(HalfChord(inner + 0.5f, dy), 0.0f) : -1.0f;
        // These turn an edge position into a pixel index by the pixel's middle: for 3.6 the first
        // pixel at or after it is 4 (middle 4.5) and the last at or before it is 3 (middle 3.5).
        const auto firstAtLeast = [&](float x) { return static_cast<int>(std::ceil(x - 0.5f)); };
        const auto lastAtMost = [&](float x) { return static_cast<int>(std::floor(x - 0.5f)); };
        // A last pixel before the first makes a run empty. Both stay so when the row has no whole
        // cover, and its pixels then go through `cover`.
        int runs[2][2] = {{0, -1}, {0, -1}};  // first and last pixel of each
        if (full > beyond) {
            if (beyond < 0.0f) {
                runs[0][0] = firstAtLeast(c.x - full);
                runs[0][1] = lastAtMost(c.x + full);
            } else {
                runs[0][0] = firstAtLeast(c.x - full);
                runs[0][1] = lastAtMost(c.x - beyond);
                runs[1][0] = firstAtLeast(c.x + beyond);
                runs[1][1] = lastAtMost(c.x + full);
            }
        }
        // The hole takes in pixels whose middles are strictly inside: a centre of 20 and a half
        // chord of 5 give 15 to 24. Without a hole the range is empty.
        const int holeFrom = clear > 0.0f ? lastAtMost(c.x - clear) + 1 : 0;
        const int holeTo = clear > 0.0f ? firstAtLeast(c.x + clear) - 1 : -1;
        for (int x = from; x < to;) {
            bool skipped = false;
            // The two runs may share the pixel at the centre, but x has moved past it after the
            // first, so it is not blended twice.
            for (const auto& run : runs) {
                if (x >= run[0] && x <= run[1]) {
                    const int end = std::min(run[1] + 1, to);
                    RunOver(row + x, end - x, solid);
                    x = end;
                    skipped = true;
                    break;
                }
            }
            if (skipped)
                continue;
            if (x >= holeFrom && x <= holeTo) {
                // This may pass `to` when the hole runs off the surface, which simply ends the
                // row.
                x = holeTo + 1;
                continue;
            }
            const Uint32 a = cover(x, dy);
            if (a != 0)
                row[x] = Over(row[x], (a << 24) | rgb);
            ++x;
        }
    }
}

}  // namespace tanks::frontend
