#include "frontend/GlowBlender.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "frontend/GlowSprite.h"

namespace tanks::frontend {
namespace {

// `value` / 255, rounded, for value up to 255 * 255.
constexpr Uint32 DivideBy255(Uint32 value) {
    const Uint32 t = value + 128;
    return (t + (t >> 8)) >> 8;
}

Uint32 BlendPixel(Uint32 d, Uint32 a, SDL_Color tint) {
    const Uint32 keep = 255 - a;
    const Uint32 r = DivideBy255(tint.r * a + ((d >> 16) & 0xff) * keep);
    const Uint32 g = DivideBy255(tint.g * a + ((d >> 8) & 0xff) * keep);
    const Uint32 b = DivideBy255(tint.b * a + (d & 0xff) * keep);
    return (d & 0xff000000u) | (r << 16) | (g << 8) | b;
}

#if defined(__SSE2__)
// Blends the four pixels at `row` with `colour` (16-bit lanes: blue, green, red, 0, twice)
// by the four alphas at `alpha`.
void BlendFour(Uint32* row, __m128i colour, const Uint8* alpha) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(128);
    std::int32_t four = 0;
    std::memcpy(&four, alpha, sizeof four);
    // one alpha in each 32-bit lane, then in its pixel's blue, green and red bytes
    const __m128i lanes =
        _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(four), zero), zero);
    const __m128i spread =
        _mm_or_si128(lanes, _mm_or_si128(_mm_slli_epi32(lanes, 8), _mm_slli_epi32(lanes, 16)));
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row));
    auto mix = [&](__m128i dst, __m128i a) {
        // colour * a + dst * (255 - a), divided by 255 with rounding; the alpha byte has
        // a = 0 and keeps the pixel's own
        const __m128i sum =
            _mm_add_epi16(_mm_mullo_epi16(colour, a), _mm_mullo_epi16(dst, _mm_sub_epi16(full, a)));
        const __m128i t = _mm_add_epi16(sum, half);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    const __m128i low = mix(_mm_unpacklo_epi8(pixels, zero), _mm_unpacklo_epi8(spread, zero));
    const __m128i high = mix(_mm_unpackhi_epi8(pixels, zero), _mm_unpackhi_epi8(spread, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row), _mm_packus_epi16(low, high));
}
#endif

}  // namespace

const GlowBlender::Mask& GlowBlender::MaskFor(int side, Uint8 opacity) {
    ++clock;
    Mask* oldest = &masks.front();
    for (Mask& mask : masks) {
        if (mask.lastUse != 0 && mask.side == side && mask.opacity == opacity) {
            mask.lastUse = clock;
            return mask;
        }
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
    if (side <= 0 || tint.a == 0)
        return true;
    const SDL_Rect clip{0, 0, target.w, target.h};
    const int top = std::max(clip.y, corner.y);
    const int bottom = std::min(clip.y + clip.h, corner.y + side);
    if (top >= bottom || corner.x >= clip.x + clip.w || corner.x + side <= clip.x)
        return true;
    const Mask& mask = MaskFor(side, tint.a);
#if defined(__SSE2__)
    const __m128i colour = _mm_set_epi16(0, tint.r, tint.g, tint.b, 0, tint.r, tint.g, tint.b);
#endif
    auto* pixels = static_cast<Uint8*>(target.pixels);
    for (int y = top; y < bottom; ++y) {
        const int my = y - corner.y;
        const SDL_Point span = mask.spans[static_cast<std::size_t>(my)];
        const int left = std::max(clip.x, corner.x + span.x);
        const int right = std::min(clip.x + clip.w, corner.x + span.y);
        auto* row =
            reinterpret_cast<Uint32*>(pixels + static_cast<std::ptrdiff_t>(y) * target.pitch);
        const Uint8* alpha = mask.alpha.data() + static_cast<std::ptrdiff_t>(my) * side - corner.x;
        int x = left;
#if defined(__SSE2__)
        for (; x + 4 <= right; x += 4)
            BlendFour(row + x, colour, alpha + x);
#endif
        for (; x < right; ++x) {
            if (alpha[x] != 0)
                row[x] = BlendPixel(row[x], alpha[x], tint);
        }
    }
    return true;
}

}  // namespace tanks::frontend
