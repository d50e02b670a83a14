/*
 * Blends a one-colour alpha mask or a whole picture straight into a surface's memory. Both
 * routines first clip the block to the surface, then walk it row by row, four pixels at a time
 * where SSE2 is available and singly for the rest. The target must have 32-bit pixels with blue in
 * the lowest byte, then green and red, and its memory must be accessible during the call.
 */
#include "frontend/PixelBlend.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "frontend/ColourOver.h"

namespace tanks::frontend {
namespace {

// `d` blended towards `source`'s blue, green and red by `a`.
Uint32 BlendPixel(Uint32 d, Uint32 source, Uint32 a) {
    // The source's own top byte is replaced by `a`, which must be at most 255 to fit there.
    return Over(d, (a << 24) | (source & 0x00ffffffu));
}

// The rows of a `width` x `height` block at `corner` that fall within `target`, and where
// along each the target is.
struct Window {
    // Each range excludes its end, and one whose end is not beyond its start is empty.
    int top = 0, bottom = 0, left = 0, right = 0;  // in the block's own pixels
};

// A block 20 wide at x = -5 gives columns 5 to 20; at x = 90 on a target 100 wide it gives 0 to
// 10. Wholly outside, the end falls at or before the start and the loops do not run.
Window Within(const SDL_Surface& target, SDL_Point corner, int width, int height) {
    Window w;
    w.top = std::max(0, -corner.y);
    w.bottom = std::min(height, target.h - corner.y);
    w.left = std::max(0, -corner.x);
    w.right = std::min(width, target.w - corner.x);
    return w;
}

Uint32* RowOf(SDL_Surface& target, int y) {
    // The pitch is in bytes and may include padding, so the step is made on a byte pointer before
    // the cast.
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) +
                                     static_cast<std::ptrdiff_t>(y) * target.pitch);
}

#if defined(__SSE2__)
// Four pixels blended towards `colour` (16-bit lanes: blue, green, red, fourth, twice) by
// `alphas`, one in the low byte of each 32-bit lane.
__m128i MixFour(__m128i pixels, __m128i colourLow, __m128i colourHigh, __m128i alphas) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(128);
    // each pixel's alpha in its blue, green and red bytes; none in the fourth, which so
    // keeps the target's own
    const __m128i spread =
        _mm_or_si128(alphas, _mm_or_si128(_mm_slli_epi32(alphas, 8), _mm_slli_epi32(alphas, 16)));
    auto mix = [&](__m128i dst, __m128i colour, __m128i a) {
        // colour * a + dst * (255 - a), divided by 255 with rounding
        const __m128i sum =
            _mm_add_epi16(_mm_mullo_epi16(colour, a), _mm_mullo_epi16(dst, _mm_sub_epi16(full, a)));
        // Division by 255 without a divide. The largest sum, 255 * 255 + 128 = 65153, and the
        // addition after it still fit 16 unsigned bits. For colour 200 over 100 at alpha 128:
        // 38300 + 128 = 38428, plus 150 is 38578, and shifted by 8 gives 150.
        const __m128i t = _mm_add_epi16(sum, half);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    // Widening bytes to 16 bits leaves room for two pixels in a register, so the four are mixed as
    // two halves and packed again.
    const __m128i low =
        mix(_mm_unpacklo_epi8(pixels, zero), colourLow, _mm_unpacklo_epi8(spread, zero));
    const __m128i high =
        mix(_mm_unpackhi_epi8(pixels, zero), colourHigh, _mm_unpackhi_epi8(spread, zero));
    return _mm_packus_epi16(low, high);
}
#endif

}  // namespace

void BlendMask(SDL_Surface& target, SDL_Point corner, const AlphaMask& mask, SDL_Color colour) {
    const Window w = Within(target, corner, mask.width, mask.height);
    // The colour's own alpha is not used; the mask alone decides the strength.
    const Uint32 source = (Uint32{colour.r} << 16) | (Uint32{colour.g} << 8) | colour.b;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // Arguments run from the highest lane down, which puts blue in the lowest, as in the widened
    // pixels.
    const __m128i tint =
        _mm_set_epi16(0, colour.r, colour.g, colour.b, 0, colour.r, colour.g, colour.b);
#endif
    for (int y = w.top; y < w.bottom; ++y) {
        int left = w.left, right = w.right;
        // Spans narrow a row to the columns from x up to but not including y, indexed by the
        // mask's own row. Without them the whole clipped row is scanned.
        if (mask.spans != nullptr) {
            left = std::max(left, mask.spans[y].x);
            right = std::min(right, mask.spans[y].y);
        }
        // With a negative corner.x this points before the row, but x starts at `left`, so the
        // first pixel touched is within the target.
        Uint32* row = RowOf(target, corner.y + y) + corner.x;
        const Uint8* alpha = mask.alpha + static_cast<std::ptrdiff_t>(y) * mask.width;
        int x = left;
#if defined(__SSE2__)
        for (; x + 4 <= right; x += 4) {
            std::int32_t four = 0;
            std::memcpy(&four, alpha + x, sizeof four);
            if (four == 0)
                continue;
            // Spreads the four mask bytes out to one per 32-bit lane, the form MixFour expects.
            const __m128i alphas =
                _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(four), zero), zero);
            auto* at = reinterpret_cast<__m128i*>(row + x);
            _mm_storeu_si128(at, MixFour(_mm_loadu_si128(at), tint, tint, alphas));
        }
#endif
        // At most three pixels remain after the SSE2 loop; without SSE2 this covers the row.
        for (; x < right; ++x) {
            if (alpha[x] != 0)
                row[x] = BlendPixel(row[x], source, alpha[x]);
        }
    }
}

void BlendPicture(SDL_Surface& target, SDL_Point corner, const Uint32* pixels, int width,
                  int height, Uint8 fade) {
    if (fade == 0)
        return;
    const Window w = Within(target, corner, width, height);
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i fadeLanes = _mm_set1_epi32(fade);
#endif
    for (int y = w.top; y < w.bottom; ++y) {
        Uint32* row = RowOf(target, corner.y + y) + corner.x;
        // The picture's rows follow each other without padding. Its colours must not be
        // premultiplied, as the blend multiplies them by alpha itself.
        const Uint32* source = pixels + static_cast<std::ptrdiff_t>(y) * width;
        int x = w.left;
#if defined(__SSE2__)
        for (; x + 4 <= w.right; x += 4) {
            const __m128i colours = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
            __m128i alphas = _mm_srli_epi32(colours, 24);
            // All sixteen bytes comparing equal means four fully transparent pixels, which leave
            // the target as it is.
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero)) == 0xffff)
                continue;
            if (fade != 255) {  // alpha * fade / 255, rounded, in 16-bit lanes
                // Alpha 200 at fade 128 is 25600 + 128 = 25728, plus 100 is 25828, and shifted by
                // 8 gives 100. A fade of 255 would return the same alpha, so it skips this step.
                const __m128i t =
                    _mm_add_epi16(_mm_mullo_epi16(alphas, fadeLanes), _mm_set1_epi32(128));
                alphas = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
            }
            auto* at = reinterpret_cast<__m128i*>(row + x);
            _mm_storeu_si128(at, MixFour(_mm_loadu_si128(at), _mm_unpacklo_epi8(colours, zero),
                                         _mm_unpackhi_epi8(colours, zero), alphas));
        }
#endif
        for (; x < w.right; ++x) {
            // A faint pixel can fade to 0 here, so the test comes after the scaling.
            const Uint32 a = DivideBy255((source[x] >> 24) * fade);
            if (a != 0)
                row[x] = BlendPixel(row[x], source[x], a);
        }
    }
}

}  // namespace tanks::frontend
