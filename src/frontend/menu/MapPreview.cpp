/*
 * Draws a map's arena into one cached texture on request. For repaints only when asked for a
 * different index, and Paint either ends with ready set or leaves the reason in error. Painting
 * borrows the shared renderer and canvas, so their target and transform are put back afterwards.
 */
#include "frontend/menu/MapPreview.h"

#include <algorithm>

#include "frontend/ArenaPainter.h"
#include "frontend/Canvas.h"
#include "space/map/MapError.h"
#include "space/map/MapScene.h"
#include "space/map/SceneFile.h"

namespace tanks::frontend {

MapPreview::MapPreview(SDL_Renderer& sdlRenderer, Canvas& paintCanvas)
    : renderer(sdlRenderer), canvas(paintCanvas) {}

SDL_Texture* MapPreview::For(int mapIdx) {
    if (mapIdx != shown)
        Paint(mapIdx);
    return ready ? texture.get() : nullptr;
}

void MapPreview::Paint(int mapIdx) {
    // Recorded before loading, so a map that fails is not loaded again on every frame.
    shown = mapIdx;
    ready = false;
    error.clear();
    std::unique_ptr<MapScene> scene;
    try {
        scene = SceneFile::Load(mapIdx);
    } catch (const MapError& failure) {
        error = failure.what();
        return;
    }
    if (!texture) {
        texture.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA8888,
                                        SDL_TEXTUREACCESS_TARGET, kWidth, kHeight));
        if (!texture) {
            error = SDL_GetError();
            return;
        }
    }
    // The whole arena with a small margin, y up as in the battle.
    const Vector2 centre = ArenaCentre(*scene);
    const Vector2 size = scene->gridWorldSize;
    // The tighter side decides: a 40 by 20 arena gives min(8, 10) * 0.94 = 7.52 pixels per unit.
    const float scale =
        std::min(kWidth / std::max(size.x, 1.0f), kHeight / std::max(size.y, 1.0f)) * 0.94f;
    const ViewTransform place{
        {kWidth * 0.5f - centre.x * scale, kHeight * 0.5f + centre.y * scale}, scale, -1.0f};
    SDL_Texture* previous = SDL_GetRenderTarget(&renderer);
    SDL_SetRenderTarget(&renderer, texture.get());
    const ViewTransform kept = canvas.Transform();
    canvas.SetTransform(place);
    const PaintContext ctx{canvas, place.Invert({0.0f, static_cast<float>(kHeight)}),
                           place.Invert({static_cast<float>(kWidth), 0.0f}), scale};
    DrawFloor(ctx, *scene);
    DrawWalls(ctx, *scene);
    // Flushed while the texture is still the target and the transform still in place, before both
    // are restored.
    canvas.Flush();
    canvas.SetTransform(kept);
    SDL_SetRenderTarget(&renderer, previous);
    ready = true;
}

}  // namespace tanks::frontend
