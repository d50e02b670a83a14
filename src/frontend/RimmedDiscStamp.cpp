#include "frontend/RimmedDiscStamp.h"

#include <algorithm>
#include <cmath>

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
    if (picture.texture != nullptr && shape == kept)
        return picture;
    kept = shape;
    picture = {};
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
        const float dy = static_cast<float>(y - half) + 0.5f;
        for (int x = 0; x < side; ++x) {
            const float dx = static_cast<float>(x - half) + 0.5f;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Each fades to clear across a pixel centred on its edge.
            const float fill = std::clamp(radius + 0.5f - d, 0.0f, 1.0f) * fillAlpha;
            const float rim =
                std::clamp(rimHalf + 0.5f - std::abs(d - radius), 0.0f, 1.0f) * rimAlpha;
            const float alpha = rim + fill * (1.0f - rim);  // the rim over the disc
            if (alpha <= 0.0f)
                continue;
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
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), side * 4);
    picture.texture = texture.get();
    return true;
}

}  // namespace tanks::frontend
