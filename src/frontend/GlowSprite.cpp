/*
 * Computes a glow's opacity from two straight slopes and paints it once, at construction, into a
 * white texture whose alpha alone carries the shape.
 */
#include "frontend/GlowSprite.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tanks::frontend {

float GlowSprite::Falloff(float distance) {
    constexpr float kMid = 0.45f, kMidLevel = 0.4f;
    // Both slopes meet at 0.4: a distance of 0.225 gives 0.7, and 0.725 gives 0.2. Past the rim,
    // as in a square's corners, the maximum holds the result at 0.
    if (distance <= kMid)
        return 1.0f + (kMidLevel - 1.0f) * (distance / kMid);
    return std::max(0.0f, kMidLevel * (1.0f - (distance - kMid) / (1.0f - kMid)));
}

GlowSprite::GlowSprite(SDL_Renderer& renderer) {
    texture.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                    kSize, kSize));
    if (!texture)
        return;
    std::array<Uint8, kSize * kSize * 4> pixels{};
    const float half = kSize * 0.5f;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            const float a = Falloff(std::sqrt(dx * dx + dy * dy));
            Uint8* p = &pixels[static_cast<std::size_t>((y * kSize + x) * 4)];
            // Clear pixels are white too, so linear filtering at the rim mixes in no dark colour
            // and a tint stays true.
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<Uint8>(std::lround(a * 255.0f));
        }
    }
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), kSize * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
}

}  // namespace tanks::frontend
