/*
 * Keeps ready-tinted copies of the glow sprite, each drawn by the renderer into a target texture
 * of its own. Find returns a stamp whose side and whole tint match, or else redraws the one used
 * longest ago. The texture stays owned here, and a later Find may redraw or replace it.
 */
#include "frontend/GlowStamps.h"

namespace tanks::frontend {

SDL_Texture* GlowStamps::Find(SDL_Renderer& renderer, SDL_Texture& sprite, SDL_Color tint,
                              int side) {
    if (side <= 0 || side > kMaxSide || SDL_RenderTargetSupported(&renderer) == SDL_FALSE)
        return nullptr;
    ++clock;
    Entry* oldest = &entries.front();
    for (Entry& entry : entries) {
        if (entry.texture && entry.side == side && entry.tint.r == tint.r &&
            entry.tint.g == tint.g && entry.tint.b == tint.b && entry.tint.a == tint.a) {
            entry.lastUse = clock;
            return entry.texture.get();
        }
        if (entry.lastUse < oldest->lastUse)
            oldest = &entry;
    }
    Entry& entry = *oldest;
    // Until the redraw is finished the entry counts as unused, so after a failed creation it is
    // the first to be tried again.
    entry.lastUse = 0;
    // A stamp of the same side keeps its texture and only its picture changes.
    if (!entry.texture || entry.side != side) {
        entry.texture.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_TARGET, side, side));
        if (!entry.texture)
            return nullptr;
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    }
    // Find may be called while drawing into another target, which is put back afterwards.
    SDL_Texture* const previous = SDL_GetRenderTarget(&renderer);
    SDL_SetRenderTarget(&renderer, entry.texture.get());
    // Cleared to the tint, clear, so the sprite's soft edge keeps the tint as it blends.
    SDL_SetRenderDrawColor(&renderer, tint.r, tint.g, tint.b, 0);
    SDL_RenderClear(&renderer);
    SDL_SetTextureColorMod(&sprite, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(&sprite, tint.a);
    SDL_RenderCopy(&renderer, &sprite, nullptr, nullptr);
    SDL_SetRenderTarget(&renderer, previous);
    entry.tint = tint;
    entry.side = side;
    entry.lastUse = clock;
    return entry.texture.get();
}

}  // namespace tanks::frontend
