/*
 * Looks up kept text lines by value: Find turns away text too long for an entry, then KeptTextures
 * works with entries that can match and store a key.
 */
#include "frontend/TextCache.h"

#include <algorithm>

#include "frontend/SameColour.h"

namespace tanks::frontend {

bool TextCache::StoredText::Matches(const TextKey& key) const {
    return length == key.text.size() && pixelHeight == key.pixelHeight &&
           SameColour(colour, key.colour) && SameColour(outline, key.outline) &&
           std::string_view(text.data(), length) == key.text;
}

void TextCache::StoredText::Store(const TextKey& key) {
    // The key only views its text, so the characters are copied; they must fit kMaxText, which
    // Find checks first.
    std::copy(key.text.begin(), key.text.end(), text.begin());
    length = key.text.size();
    pixelHeight = key.pixelHeight;
    colour = key.colour;
    outline = key.outline;
}

CachedText TextCache::Find(SDL_Renderer& renderer, const TextKey& key, int width, int height) {
    if (key.text.size() > kMaxText)
        return {};
    return lines.Find(renderer, key, width, height);
}

}  // namespace tanks::frontend
