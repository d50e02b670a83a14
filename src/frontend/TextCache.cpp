#include "frontend/TextCache.h"

#include <algorithm>

namespace tanks::frontend {
namespace {

bool Same(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

int RoundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

}  // namespace

bool TextCache::Entry::Matches(const TextKey& key) const {
    return length == key.text.size() && pixelHeight == key.pixelHeight &&
           Same(colour, key.colour) && Same(outline, key.outline) &&
           std::string_view(text.data(), length) == key.text;
}

CachedText TextCache::Find(SDL_Renderer& renderer, const TextKey& key, int width, int height) {
    if (key.text.size() > kMaxText || width <= 0 || height <= 0)
        return {};
    ++clock;
    Entry* oldest = &entries.front();
    for (Entry& entry : entries) {
        if (entry.texture && entry.Matches(key)) {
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
    std::copy(key.text.begin(), key.text.end(), entry.text.begin());
    entry.length = key.text.size();
    entry.pixelHeight = key.pixelHeight;
    entry.colour = key.colour;
    entry.outline = key.outline;
    entry.width = width;
    entry.height = height;
    entry.lastUse = clock;
    return {entry.texture.get(), width, height, true};
}

void TextCache::Clear() {
    for (Entry& entry : entries) {
        entry.texture.reset();
        entry.lastUse = 0;
    }
}

}  // namespace tanks::frontend
