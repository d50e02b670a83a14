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
#include <string_view>

#include "frontend/KeptTextures.h"

namespace tanks::frontend {

struct TextKey {
    std::string_view text;
    float pixelHeight = 0.0f;
    SDL_Color colour{};
    SDL_Color outline{};  // alpha 0: no outline
};

using CachedText = KeptTexture;

class TextCache {
public:
    static constexpr std::size_t kEntries = 64;
    static constexpr std::size_t kMaxText = 48;  // [Units: bytes] longer text is not kept

    // The entry for `key`, `width` x `height` pixels: the one kept, or one made ready to
    // be drawn (fresh) into. Null texture when the text is too long or no texture can be
    // made.
    CachedText Find(SDL_Renderer& renderer, const TextKey& key, int width, int height);
    // Keeps the pixels of `line`, just drawn (KeptTextures::KeepPixels).
    void KeepPixels(SDL_Renderer& renderer, const CachedText& line) {
        lines.KeepPixels(renderer, line);
    }
    void Clear() { lines.Clear(); }

private:
    struct StoredText {
        std::array<char, kMaxText> text{};
        std::size_t length = 0;
        float pixelHeight = 0.0f;
        SDL_Color colour{};
        SDL_Color outline{};

        bool Matches(const TextKey& key) const;
        void Store(const TextKey& key);
    };

    KeptTextures<StoredText, kEntries> lines;
};

}  // namespace tanks::frontend
