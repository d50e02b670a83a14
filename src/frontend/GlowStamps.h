#pragma once
// The glow sprite drawn ahead at the sizes and tints that recur (the light pools of the
// tanks and items, the same every frame at one zoom): copying a stamp unscaled and
// untinted is the software renderer's fastest blend, where scaling and tinting the sprite
// costs several times as much per pixel.
//
// A few stamps are kept; when all are taken the one used longest ago is redrawn. Textures
// are made only for a size or tint not yet kept, so a steady frame allocates nothing.
#include <SDL.h>

#include <array>
#include <cstdint>

#include "frontend/OwnedTexture.h"

namespace tanks::frontend {

class GlowStamps {
public:
    static constexpr std::size_t kEntries = 8;
    static constexpr int kMaxSide = 1024;  // [Units: pixels] bigger glows are not kept

    // A `side` x `side` texture holding `sprite` tinted by `tint`; null when none can be
    // made (then scale the sprite instead).
    SDL_Texture* Find(SDL_Renderer& renderer, SDL_Texture& sprite, SDL_Color tint, int side);

private:
    struct Entry {
        SDL_Color tint{};
        int side = 0;
        std::uint64_t lastUse = 0;
        OwnedTexture texture;
    };

    std::array<Entry, kEntries> entries;
    std::uint64_t clock = 0;
};

}  // namespace tanks::frontend
