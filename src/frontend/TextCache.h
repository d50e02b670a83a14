#pragma once
// Lines of text drawn once into small textures and kept for reuse: a label or HUD string
// that stays the same from frame to frame is then one copy instead of a quad per glyph
// for the text and each of its eight outline passes.
//
// Entries are keyed by the text, its pixel height and its colours; when all are taken the
// one used longest ago is redrawn. Textures are made only when an entry needs a bigger
// one, so a steady frame allocates nothing.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "frontend/OwnedTexture.h"

namespace tanks::frontend {

struct TextKey {
    std::string_view text;
    float pixelHeight = 0.0f;
    SDL_Color colour{};
    SDL_Color outline{};  // alpha 0: no outline
};

struct CachedText {
    SDL_Texture* texture = nullptr;
    int width = 0;  // [Units: pixels] the part of the texture the text uses
    int height = 0;
    bool fresh = false;  // the texture is to be drawn before use
};

class TextCache {
public:
    static constexpr std::size_t kEntries = 64;
    static constexpr std::size_t kMaxText = 48;  // [Units: bytes] longer text is not kept

    // The entry for `key`, `width` x `height` pixels: the one kept, or one made ready to
    // be drawn (fresh) into. Null texture when the text is too long or no texture can be
    // made.
    CachedText Find(SDL_Renderer& renderer, const TextKey& key, int width, int height);
    void Clear();

private:
    struct Entry {
        std::array<char, kMaxText> text{};
        std::size_t length = 0;
        float pixelHeight = 0.0f;
        SDL_Color colour{};
        SDL_Color outline{};
        int width = 0;
        int height = 0;
        int textureWidth = 0;
        int textureHeight = 0;
        std::uint64_t lastUse = 0;
        OwnedTexture texture;

        bool Matches(const TextKey& key) const;
    };

    std::array<Entry, kEntries> entries;
    std::uint64_t clock = 0;
};

}  // namespace tanks::frontend
