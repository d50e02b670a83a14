#pragma once
// A colour over 32-bit pixels written straight (DirectTarget; red, green and blue in bits
// 16, 8 and 0, the target's fourth byte kept), one pixel or a run of them: a colour of
// alpha a over a pixel is colour * a + pixel * (255 - a), divided by 255 with rounding.
#include <SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tanks::frontend {

// `value` / 255, rounded, for value up to 255 * 255.
constexpr Uint32 DivideBy255(Uint32 value) {
    const Uint32 t = value + 128;
    return (t + (t >> 8)) >> 8;
}

// `source` (straight alpha) over `target`, whose alpha is kept.
inline Uint32 Over(Uint32 target, Uint32 source) {
    const Uint32 a = source >> 24, keep = 255 - a;
    const Uint32 r = DivideBy255(((source >> 16) & 0xff) * a + ((target >> 16) & 0xff) * keep);
    const Uint32 g = DivideBy255(((source >> 8) & 0xff) * a + ((target >> 8) & 0xff) * keep);
    const Uint32 b = DivideBy255((source & 0xff) * a + (target & 0xff) * keep);
    return (target & 0xff000000u) | (r << 16) | (g << 8) | b;
}

// `source` over each of the `count` pixels from `row` on, four at a time where it can.
inline void RunOver(Uint32* row, int count, Uint32 source) {
    int x = 0;
#if defined(__SSE2__)
    const Uint32 a = source >> 24;
    const auto lane = [&](int shift) { return static_cast<short>(((source >> shift) & 0xff) * a); };
    // 16-bit lanes, blue, green, red, alpha, for two pixels; the alpha lane keeps the
    // target's own
    const __m128i part =
        _mm_set_epi16(0, lane(16), lane(8), lane(0), 0, lane(16), lane(8), lane(0));
    const auto k = static_cast<short>(255 - a);
    const __m128i keep = _mm_set_epi16(255, k, k, k, 255, k, k, k);
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
    const auto mix = [&](__m128i d) {
        const __m128i t = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(d, keep), part), half);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    for (; x + 4 <= count; x += 4) {
        auto* at = reinterpret_cast<__m128i*>(row + x);
        const __m128i pixels = _mm_loadu_si128(at);
        _mm_storeu_si128(at, _mm_packus_epi16(mix(_mm_unpacklo_epi8(pixels, zero)),
                                              mix(_mm_unpackhi_epi8(pixels, zero))));
    }
#endif
    for (; x < count; ++x)
        row[x] = Over(row[x], source);
}

}  // namespace tanks::frontend
