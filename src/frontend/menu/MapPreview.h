#pragma once
// The set-up panel's picture of the chosen map: its floor and walls drawn by the game's
// arena painter into a texture, the whole arena fitted in. Drawn again only when the map
// changes; a map whose scene cannot be read has no picture (the panel names the error).
#include <SDL.h>

#include <memory>
#include <string>

#include "frontend/OwnedTexture.h"

namespace tanks::frontend {

class Canvas;

class MapPreview {
public:
    static constexpr int kWidth = 320;  // [Units: pixels]
    static constexpr int kHeight = 200;

    MapPreview(SDL_Renderer& renderer, Canvas& canvas);

    // The picture of map `mapIdx` (0 to 7), or null when there is none.
    SDL_Texture* For(int mapIdx);
    // Why the last map has no picture; empty when it has one.
    const std::string& Error() const { return error; }

private:
    void Paint(int mapIdx);

    SDL_Renderer& renderer;
    Canvas& canvas;
    OwnedTexture texture;
    int shown = -1;
    bool ready = false;
    std::string error;
};

}  // namespace tanks::frontend
