#pragma once
// A soft white disc in a small texture: opaque at the centre, 40 % at 45 % of the radius,
// clear at the rim (the falloff GeometryBatch::FillGlow gives its triangles). Copied
// scaled and tinted, it draws a light pool or a glow with one blit instead of dozens of
// blended triangles, which the software renderer fills far faster.
#include <SDL.h>

#include "frontend/OwnedTexture.h"

namespace tanks::frontend {

class GlowSprite {
public:
    // The side of the texture. [Units: pixels]
    static constexpr int kSize = 128;

    // Null texture (and Texture() null) when the renderer cannot make one.
    explicit GlowSprite(SDL_Renderer& renderer);

    SDL_Texture* Texture() const { return texture.get(); }
    // [Limit: 0 to 1] The opacity at `distance` from the centre, as a share of the radius.
    static float Falloff(float distance);

private:
    OwnedTexture texture;
};

}  // namespace tanks::frontend
