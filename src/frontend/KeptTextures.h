#pragma once
// Small textures drawn once and kept for reuse, `N` of them, each holding the picture that
// its key describes (a line of text, a panel).
//
// When all are taken the one used longest ago is given to the new picture. A texture is
// made only when that entry needs a bigger one, so a steady frame allocates nothing.
//
// With the software renderer each entry can keep its picture's pixels too (KeepPixels,
// once drawn), to be blended straight into the window (BlendPicture) rather than copied by
// the renderer, which blends a copy one pixel at a time.
// `Stored` keeps a key: `bool Matches(const Key&) const` and `void Store(const Key&)`.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "frontend/OwnedTexture.h"

namespace tanks::frontend {

struct KeptTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;  // [Units: pixels] the part of the texture the picture uses
    int height = 0;
    bool fresh = false;  // the texture is to be drawn before use
    // The picture's pixels, `width` x `height` in rows `width` long (ARGB8888), when kept.
    const Uint32* pixels = nullptr;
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
                return {entry.texture.get(), entry.width, entry.height, false,
                        entry.pixelsKept ? entry.pixels.data() : nullptr};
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
        entry.pixelsKept = false;
        return {entry.texture.get(), width, height, true};
    }

    // Keeps the pixels of `picture`'s entry, just drawn, when the renderer is the software
    // one; the entry's texture must be the render target. The buffer grows with the
    // texture only.
    void KeepPixels(SDL_Renderer& renderer, const KeptTexture& picture) {
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(&renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0)
            return;
        for (Entry& entry : entries) {
            if (entry.texture.get() != picture.texture)
                continue;
            const auto count = static_cast<std::size_t>(entry.textureWidth) *
                               static_cast<std::size_t>(entry.textureHeight);
            if (entry.pixels.size() < count)
                entry.pixels.resize(count);
            const SDL_Rect area{0, 0, entry.width, entry.height};
            entry.pixelsKept = SDL_RenderReadPixels(&renderer, &area, SDL_PIXELFORMAT_ARGB8888,
                                                    entry.pixels.data(), entry.width * 4) == 0;
            return;
        }
    }

    void Clear() {
        for (Entry& entry : entries) {
            entry.texture.reset();
            entry.lastUse = 0;
            entry.pixelsKept = false;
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
        std::vector<Uint32> pixels;
        bool pixelsKept = false;
    };

    static int RoundUp(int value, int step) { return (value + step - 1) / step * step; }

    std::array<Entry, N> entries;
    std::uint64_t clock = 0;
};

}  // namespace tanks::frontend
