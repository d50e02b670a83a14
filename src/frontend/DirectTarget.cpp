/*
 * Puts the renderer through a chain of tests and hands out the window's surface only when each one
 * holds. The tests read state that can change between calls, so an answer holds only for the
 * moment it was asked.
 */
#include "frontend/DirectTarget.h"

namespace tanks::frontend {

SDL_Surface* DirectTarget(SDL_Renderer& renderer) {
    if (SDL_GetRenderTarget(&renderer) != nullptr)
        return nullptr;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0)
        return nullptr;
    SDL_Window* window = SDL_RenderGetWindow(&renderer);
    if (window == nullptr)
        return nullptr;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    int width = 0, height = 0;
    // Equal sizes make a renderer coordinate a surface coordinate too.
    if (surface == nullptr || SDL_GetRendererOutputSize(&renderer, &width, &height) != 0 ||
        surface->w != width || surface->h != height || SDL_MUSTLOCK(surface))
        return nullptr;
    // Drawing straight ignores the renderer's viewport and clipping: both must be the
    // whole window.
    SDL_Rect viewport;
    SDL_RenderGetViewport(&renderer, &viewport);
    if (SDL_RenderIsClipEnabled(&renderer) == SDL_TRUE || viewport.x != 0 || viewport.y != 0 ||
        viewport.w != width || viewport.h != height)
        return nullptr;
    // Both formats keep red, green and blue in the same bits and differ only in the meaning of the
    // top byte.
    const Uint32 format = surface->format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_XRGB8888)
        return nullptr;
    return surface;
}

}  // namespace tanks::frontend
