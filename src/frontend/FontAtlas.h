#pragma once
// Dear ImGui's built-in font rasterised into one SDL texture, for the canvas's text.
//
// The font is a pixel font drawn at 13 pixels; the atlas holds it at 1x to 4x (13, 26, 39
// and 52 pixels), and text picks the multiple nearest to the height asked, so it stays
// sharp from 1280x720 to 4K (text exactly 13, 26... pixels high is drawn pixel for pixel).
// The atlas lives apart from any ImGui context.
#include <SDL.h>

#include <array>
#include <memory>
#include <string>

struct ImFont;
struct ImFontAtlas;

namespace tanks::frontend {

class FontAtlas {
public:
    static constexpr float kBaseSize = 13.0f;  // [Units: pixels]
    static constexpr int kSizes = 4;

    // Builds the atlas and its texture; null with the reason in `error` on failure.
    static std::unique_ptr<FontAtlas> Create(SDL_Renderer& renderer, std::string* error = nullptr);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    SDL_Texture* Texture() const { return texture; }
    // [Units: texture coordinates] The middle of a white texel of the atlas.
    float WhiteU() const { return whiteU; }
    float WhiteV() const { return whiteV; }
    // The size best scaled to `pixelHeight` pixels.
    const ImFont& FontFor(float pixelHeight) const;

private:
    FontAtlas();

    std::unique_ptr<ImFontAtlas> atlas;
    std::array<ImFont*, kSizes> fonts{};
    SDL_Texture* texture = nullptr;
    float whiteU = 0.0f;
    float whiteV = 0.0f;
};

}  // namespace tanks::frontend
