#pragma once
// What stays put for a whole match, drawn once into a texture and copied to the screen
// each frame: the floor and its grid, the area beyond the arena, the lamps' light pools
// on the lit map, puddles, walls, the border and the standing props with their shadows.
//
// The picture covers the arena and a margin at the camera's pixels per unit; it is
// redrawn only when that scale (the zoom or the window size) or the arena changes. Its
// pixels land on whole screen pixels: Align moves a camera's transform by under half a
// pixel so the moving things drawn over it line up exactly.
//
// On the lit map the walls and props are shaded by the lamps alone; the moving lights
// (tanks, items) are drawn over the picture as light pools.
//
// With the software renderer a copy of the picture's pixels is kept too: drawing into the
// window, its rows are copied straight into the window's pixels (DirectTarget), nearly
// three times as fast as the renderer copies them.
#include <SDL.h>

#include <vector>

#include "frontend/Canvas.h"
#include "frontend/LightField.h"
#include "frontend/OwnedTexture.h"
#include "frontend/PixelSize.h"
#include "frontend/ViewTransform.h"

namespace tanks {
class BattleView;
class MapScene;
}  // namespace tanks

namespace tanks::frontend {

class ArenaLayer {
public:
    // [Units: world units] How far the picture reaches beyond the arena's grid.
    static constexpr float kMargin = 2.0f;
    // [Units: pixels] The largest picture kept (16 M pixels, 64 MB).
    static constexpr long long kMaxPixels = 4096LL * 4096LL;

    // Brings the picture up to date for `view`'s arena at `pixelsPerUnit`. False when no
    // picture can be kept (too large, or the renderer has no target textures): the
    // caller then draws the arena itself.
    bool Prepare(Canvas& canvas, const BattleView& view, float pixelsPerUnit);
    // `screen` moved so that the picture's pixels fall on whole screen pixels.
    ViewTransform Align(const ViewTransform& screen) const;
    // Fills `viewport` with the colour beyond the arena and copies the part of the
    // picture on screen, through the aligned transform `screen`.
    void Draw(Canvas& canvas, const ViewTransform& screen, PixelSize viewport) const;

private:
    void Paint(Canvas& canvas, const BattleView& view);
    // Keeps a copy of the picture's pixels when the renderer is the software one.
    void KeepPixels(SDL_Renderer& renderer);
    // Copies `from` of the kept pixels to `to` on the window's pixels; false when they
    // cannot be written straight.
    bool CopyStraight(Canvas& canvas, const SDL_Rect& from, const SDL_Rect& to) const;

    OwnedTexture texture;
    Uint32 format = 0;           // of the picture
    std::vector<Uint32> pixels;  // the picture's, row by row, when kept
    const MapScene* scene = nullptr;
    float scale = 0.0f;   // [Units: pixels per world unit]
    PixelSize size;       // of the picture
    ViewTransform place;  // world units to the picture's pixels
    Color outside;        // beyond the picture
    LightField lamps;
};

}  // namespace tanks::frontend
