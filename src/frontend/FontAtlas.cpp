/*
 * Rasterises the built-in font at four sizes into one atlas and copies its pixels to a texture.
 * Create does all the work that can fail, and FontFor then only picks a size. The ImFont pointers
 * belong to the atlas, which is therefore kept as long as the texture.
 */
#include "frontend/FontAtlas.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace tanks::frontend {

FontAtlas::FontAtlas() : atlas(std::make_unique<ImFontAtlas>()) {}

FontAtlas::~FontAtlas() {
    if (texture != nullptr)
        SDL_DestroyTexture(texture);
}

std::unique_ptr<FontAtlas> FontAtlas::Create(SDL_Renderer& renderer, std::string* error) {
    std::unique_ptr<FontAtlas> font(new FontAtlas());
    for (int i = 0; i < kSizes; ++i) {
        ImFontConfig config;
        config.SizePixels = kBaseSize * static_cast<float>(i + 1);
        // One sample per pixel and whole-pixel advances keep the strokes of a pixel font sharp.
        config.OversampleH = 1;
        config.OversampleV = 1;
        config.PixelSnapH = true;
        font->fonts[static_cast<std::size_t>(i)] = font->atlas->AddFontDefault(&config);
    }
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    font->atlas->GetTexDataAsRGBA32(&pixels, &width, &height);
    if (pixels == nullptr) {
        if (error != nullptr)
            *error = "the font atlas could not be built";
        return nullptr;
    }
    font->texture = SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      width, height);
    if (font->texture == nullptr) {
        if (error != nullptr)
            *error = SDL_GetError();
        // Leaving early frees the half-made object; its destructor allows for the null texture.
        return nullptr;
    }
    SDL_UpdateTexture(font->texture, nullptr, pixels, width * 4);
    SDL_SetTextureBlendMode(font->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(font->texture, SDL_ScaleModeLinear);
    // Known only once the atlas is built, which GetTexDataAsRGBA32 did above.
    font->whiteU = font->atlas->TexUvWhitePixel.x;
    font->whiteV = font->atlas->TexUvWhitePixel.y;
    font->atlas->ClearTexData();  // the pixels live in the texture now
    return font;
}

const ImFont& FontAtlas::FontFor(float pixelHeight) const {
    // The nearest multiple of the pixel font's own size scales the least.
    const float multiple = std::round(pixelHeight / kBaseSize);
    // Height 30 gives 2.3, so multiple 2 and index 1, the 26 pixel font. A height of 5 rounds to 0
    // and is clamped to the smallest size, one of 100 to the largest.
    const int index = std::clamp(static_cast<int>(multiple) - 1, 0, kSizes - 1);
    return *fonts[static_cast<std::size_t>(index)];
}

}  // namespace tanks::frontend
