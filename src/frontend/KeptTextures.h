#pragma once
// Small textures drawn once and kept for reuse, `N` of them, each holding the picture that
// its key describes (a line of text, a panel).
//
// When all are taken the one used longest ago is given to the new picture. A texture is
// made only when that entry needs a bigger one, so a steady frame allocates nothing.
// `Stored` keeps a key: `bool Matches(const Key&) const` and `void Store(const Key&)`.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "frontend/OwnedTexture.h"

namespace tanks::frontend {

struct KeptTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;  // [Units: pixels] the part of the texture the picture uses
    int height = 0;
    bool fresh = false;  // the texture is to be drawn before use
};

template <typename Stored, std::size_t N>
class KeptTextures {
public:
    // The entry for `key`, `width` x `height` pixels: the one kept, or one made ready to be
    // drawn (fresh) into. Null texture when no texture can be made.
    template <typename Key>
    KeptTexture Find(SDL_Renderer& renderer, const Key& key, int width, int height) {
        if (width <= 0 || height <= 0)
            return {};
        ++clock;
        Entry* oldest = &entries.front();
        for (Entry& entry : entries) {
            if (entry.texture && entry.key.Matches(key)) {
                entry.lastUse = clock;
                return {entry.texture.get(), entry.width, entry.height, false};
            }
            if (entry.lastUse < oldest->lastUse)
                oldest = &entry;
        }
        Entry& entry = *oldest;
        if (!entry.texture || entry.textureWidth < width || entry.textureHeight < height) {
            entry.textureWidth = RoundUp(std::max(width, entry.textureWidth), 32);
            entry.textureHeight = RoundUp(std::max(height, entry.textureHeight), 8);
            entry.texture.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888,
                                                  SDL_TEXTUREACCESS_TARGET, entry.textureWidth,
                                                  entry.textureHeight));
            if (!entry.texture) {
                entry.lastUse = 0;
                return {};
            }
            SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        }
        entry.key.Store(key);
        entry.width = width;
        entry.height = height;
        entry.lastUse = clock;
        return {entry.texture.get(), width, height, true};
    }

    void Clear() {
        for (Entry& entry : entries) {
            entry.texture.reset();
            entry.lastUse = 0;
        }
    }

private:
    struct Entry {
        Stored key;
        int width = 0;
        int height = 0;
        int textureWidth = 0;
        int textureHeight = 0;
        std::uint64_t lastUse = 0;
        OwnedTexture texture;
    };

    static int RoundUp(int value, int step) { return (value + step - 1) / step * step; }

    std::array<Entry, N> entries;
    std::uint64_t clock = 0;
};

}  // namespace tanks::frontend
