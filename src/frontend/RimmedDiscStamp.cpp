/*
 * Computes an antialiased disc and rim in memory as straight-alpha ARGB pixels, and keeps both
 * those pixels and a texture made from them. Find comes first: it returns the kept picture when
 * the shape is unchanged and otherwise has Draw rebuild pixels, row spans and texture together.
 * Blend then uses the pixels and spans of that last picture to write directly into a surface. The
 * caller gets a plain pointer to the texture, which this object still owns and may replace on a
 * later Find.
 */
#include "frontend/RimmedDiscStamp.h"

#include <algorithm>
#include <cmath>

#include "frontend/ColourOver.h"
#include "frontend/SameColour.h"

namespace tanks::frontend {

bool RimmedDiscShape::operator==(const RimmedDiscShape& other) const {
    return radius == other.radius && rimWidth == other.rimWidth && SameColour(fill, other.fill) &&
           SameColour(rim, other.rim);
}

RimmedDiscStamp::Picture RimmedDiscStamp::Find(SDL_Renderer& renderer,
                                               const RimmedDiscShape& shape) {
    if (shape.radius <= 0.0f || shape.rimWidth < 0.0f)
        return {};
    // A failed attempt leaves the texture pointer null, so asking again for the same shape tries
    // again instead of returning the failure.
    if (picture.texture != nullptr && shape == kept)
        return picture;
    // Draw reads its shape from `kept` and its size from `picture.half`, so both must be set
    // before it is called.
    kept = shape;
    picture = {};
    // The rim is centred on the edge, so half of it lies outside, and its fade adds another half
    // pixel. Radius 100 with a rim of 4 gives 102.5, so `half` is 104 and the picture 208 square,
    // with a clear border.
    const float outer = shape.radius + shape.rimWidth * 0.5f + 0.5f;
    const int half = static_cast<int>(std::ceil(outer)) + 1;
    if (2 * half > kMaxSide)
        return {};
    picture.half = half;
    if (!Draw(renderer))
        picture = {};
    return picture;
}

bool RimmedDiscStamp::Draw(SDL_Renderer& renderer) {
    const int half = picture.half, side = 2 * half;
    // A new colour, or a radius that rounds to the same side, reuses the texture and just replaces
    // its contents.
    if (!texture || textureSide != side) {
        texture.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STATIC, side, side));
        textureSide = texture ? side : 0;
        if (!texture)
            return false;
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    }
    pixels.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
    const float radius = kept.radius, rimHalf = kept.rimWidth * 0.5f;
    const float fillAlpha = kept.fill.a / 255.0f, rimAlpha = kept.rim.a / 255.0f;
    for (int y = 0; y < side; ++y) {
        // Measured to the pixel's middle. The side is even, so the disc's centre is the corner
        // shared by the four middle pixels, at -0.5 and 0.5 from it.
        const float dy = static_cast<float>(y - half) + 0.5f;
        for (int x = 0; x < side; ++x) {
            const float dx = static_cast<float>(x - half) + 0.5f;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Each fades to clear across a pixel centred on its edge.
            const float fill = std::clamp(radius + 0.5f - d, 0.0f, 1.0f) * fillAlpha;
            // Depends on the distance from the edge, inward or outward: a rim of 4 is at full
            // strength up to 1.5 pixels away, half at 2 and gone at 2.5.
            const float rim =
                std::clamp(rimHalf + 0.5f - std::abs(d - radius), 0.0f, 1.0f) * rimAlpha;
            const float alpha = rim + fill * (1.0f - rim);  // the rim over the disc
            if (alpha <= 0.0f)
                continue;
            // The pixels hold straight alpha, so the colours are weighted by their share of the
            // total. Fill 0.4 under rim 0.5 gives alpha 0.7 and a fill share of 0.2 / 0.7, about
            // 0.29. Clear pixels were skipped above, which keeps the divisor above zero.
            const float fillShare = fill * (1.0f - rim) / alpha;
            const auto mix = [&](Uint8 f, Uint8 r) {
                return static_cast<Uint32>(std::lround(f * fillShare + r * (1.0f - fillShare)));
            };
            const Uint32 a = static_cast<Uint32>(std::lround(alpha * 255.0f));
            pixels[static_cast<std::size_t>(y * side + x)] =
                (a << 24) | (mix(kept.fill.r, kept.rim.r) << 16) |
                (mix(kept.fill.g, kept.rim.g) << 8) | mix(kept.fill.b, kept.rim.b);
        }
    }
    // The pixel beside the centre stands for the whole inside, and the spans below are found by
    // comparing with it exactly.
    const Uint32 inside = pixels[static_cast<std::size_t>(half * side + half)];
    rows.assign(static_cast<std::size_t>(side), Row{});
    for (int y = 0; y < side; ++y) {
        const Uint32* line = pixels.data() + static_cast<std::ptrdiff_t>(y) * side;
        // `shown` starts reversed so that the first visible pixel sets both ends; `inside` starts
        // empty at the middle and grows both ways, staying empty in rows that miss the inside.
        Row row{{side, 0}, {half, half}};
        for (int x = 0; x < side; ++x) {
            if (line[x] >> 24 != 0)
                row.shown = {std::min(row.shown.x, x), x + 1};
        }
        // The inside is the run about the middle (where the rim's faint edge may match it
        // too, further out).
        while (row.inside.x > 0 && line[row.inside.x - 1] == inside)
            --row.inside.x;
        while (row.inside.y < side && line[row.inside.y] == inside)
            ++row.inside.y;
        rows[static_cast<std::size_t>(y)] = row;
    }
    // The pitch is in bytes, four to a pixel. The pixels stay in memory afterwards because Blend
    // reads them.
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), side * 4);
    picture.texture = texture.get();
    return true;
}

}  // namespace tanks::frontend

namespace tanks::frontend {

void RimmedDiscStamp::Blend(SDL_Surface& target, SDL_Point corner) const {
    if (picture.texture == nullptr)
        return;
    const int side = 2 * picture.half;
    // Rows above or below the surface are cut off here, so `py` stays within the picture.
    const int top = std::max(0, corner.y), bottom = std::min(target.h, corner.y + side);
    auto* base = static_cast<Uint8*>(target.pixels);
    for (int y = top; y < bottom; ++y) {
        const int py = y - corner.y;
        const Row& row = rows[static_cast<std::size_t>(py)];
        auto* line =
            reinterpret_cast<Uint32*>(base + static_cast<std::ptrdiff_t>(y) * target.pitch);
        // Shifted by the corner so that one x serves both rows: with the corner at 10, source[12]
        // is the picture's pixel 2.
        const Uint32* source = pixels.data() + static_cast<std::ptrdiff_t>(py) * side - corner.x;
        const int from = std::max(0, corner.x + row.shown.x);
        const int to = std::min(target.w, corner.x + row.shown.y);
        // the inside, clipped to the rim's pixels and the surface
        const int insideFrom = std::clamp(corner.x + row.inside.x, from, to);
        const int insideTo = std::clamp(corner.x + row.inside.y, insideFrom, to);
        // The left rim, the inside and the right rim meet without overlapping; a translucent pixel
        // blended twice would come out too strong.
        for (int x = from; x < insideFrom; ++x)
            line[x] = Over(line[x], source[x]);
        if (insideTo > insideFrom)
            RunOver(line + insideFrom, insideTo - insideFrom, source[insideFrom]);
        for (int x = insideTo; x < to; ++x)
            line[x] = Over(line[x], source[x]);
    }
}

}  // namespace tanks::frontend
