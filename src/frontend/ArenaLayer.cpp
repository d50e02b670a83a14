/*
 * Paints the arena's motionless parts once into a target texture, then copies the visible part to
 * the screen on each draw. Prepare decides whether the kept picture still fits and, if not,
 * rebuilds it through Paint and KeepPixels. Align and Draw rely on the `place` transform and the
 * size it leaves behind, so Prepare must come first. Draw copies raw rows when the window can be
 * written straight and otherwise blits the texture.
 */
#include "frontend/ArenaLayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "frontend/ArenaPainter.h"
#include "frontend/DirectTarget.h"
#include "frontend/PaintContext.h"
#include "frontend/PropPainter.h"
#include "frontend/VisionPainter.h"
#include "scene/BattleView.h"
#include "space/map/MapScene.h"

namespace tanks::frontend {
namespace {

// The window's own format when the renderer takes it, so the copy each frame needs no
// conversion (the software renderer then copies rows); else the renderer's first.
Uint32 PictureFormat(SDL_Renderer& renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || info.num_texture_formats == 0)
        return SDL_PIXELFORMAT_ARGB8888;
    SDL_Window* window = SDL_RenderGetWindow(&renderer);
    const Uint32 own = window != nullptr ? SDL_GetWindowPixelFormat(window) : 0;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        if (info.texture_formats[i] == own)
            return own;
    }
    return info.texture_formats[0];
}

}  // namespace

bool ArenaLayer::Prepare(Canvas& canvas, const BattleView& view, float pixelsPerUnit) {
    const MapScene& arena = view.Scene();
    if (scene == &arena && scale == pixelsPerUnit)
        return texture != nullptr;
    // Recorded before anything can fail, so a failed attempt is not repeated every frame: the
    // check above reports the missing texture until the arena or the scale changes.
    scene = &arena;
    scale = pixelsPerUnit;
    texture.reset();
    pixels.clear();
    SDL_Renderer& renderer = canvas.Renderer();
    if (SDL_RenderTargetSupported(&renderer) == SDL_FALSE || pixelsPerUnit <= 0.0f)
        return false;
    const Vector2 half = arena.gridWorldSize * 0.5f + Vector2{kMargin, kMargin};
    const Vector2 lo = ArenaCentre(arena) - half, hi = ArenaCentre(arena) + half;
    // Rounded up to keep a partly covered last pixel: 20.5 units at 33 pixels per unit give 676.5,
    // so 677.
    size = {static_cast<int>(std::ceil((hi.x - lo.x) * pixelsPerUnit)),
            static_cast<int>(std::ceil((hi.y - lo.y) * pixelsPerUnit))};
    if (size.IsEmpty() || static_cast<long long>(size.width) * size.height > kMaxPixels)
        return false;
    format = PictureFormat(renderer);
    texture.reset(
        SDL_CreateTexture(&renderer, format, SDL_TEXTUREACCESS_TARGET, size.width, size.height));
    if (!texture)
        return false;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    // World (lo.x, hi.y) lands on pixel (0, 0), with y flipped because pixel rows run downwards;
    // lo.x = -12 and hi.y = 12 at 10 pixels per unit put the origin at (120, 120).
    place = {{-lo.x * pixelsPerUnit, hi.y * pixelsPerUnit}, pixelsPerUnit, -1.0f};
    Paint(canvas, view);
    KeepPixels(renderer);
    return true;
}

void ArenaLayer::KeepPixels(SDL_Renderer& renderer) {
    SDL_RendererInfo info;
    // The kept copy holds each pixel as one Uint32, so formats of another size are left to the
    // blit.
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0 ||
        SDL_BYTESPERPIXEL(format) != 4)
        return;
    pixels.resize(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height));
    SDL_Texture* const previous = SDL_GetRenderTarget(&renderer);
    SDL_SetRenderTarget(&renderer, texture.get());
    const bool read =
        SDL_RenderReadPixels(&renderer, nullptr, format, pixels.data(), size.width * 4) == 0;
    SDL_SetRenderTarget(&renderer, previous);
    // An empty vector tells CopyStraight to refuse.
    if (!read)
        pixels.clear();
}

bool ArenaLayer::CopyStraight(Canvas& canvas, const SDL_Rect& from, const SDL_Rect& to) const {
    if (pixels.empty())
        return false;
    SDL_Renderer& renderer = canvas.Renderer();
    SDL_Surface* target = DirectTarget(renderer);
    // memcpy neither converts nor clips, so the formats must match and the rectangle must lie
    // wholly inside the surface.
    if (target == nullptr || target->format->format != format || to.x < 0 || to.y < 0 ||
        to.x + to.w > target->w || to.y + to.h > target->h)
        return false;
    // Queued drawing, such as Draw's bands, must reach the surface before the rows are written, to
    // keep the drawing order.
    canvas.Flush();
    SDL_RenderFlush(&renderer);
    const auto rowBytes = static_cast<std::size_t>(from.w) * 4;
    auto* out = static_cast<Uint8*>(target->pixels);
    for (int row = 0; row < from.h; ++row) {
        const Uint32* source =
            pixels.data() +
            static_cast<std::size_t>(from.y + row) * static_cast<std::size_t>(size.width) +
            static_cast<std::size_t>(from.x);
        // Target rows step by the surface's pitch in bytes, which may exceed its width times 4;
        // the kept rows are packed.
        std::memcpy(out + static_cast<std::ptrdiff_t>(to.y + row) * target->pitch +
                        static_cast<std::ptrdiff_t>(to.x) * 4,
                    source, rowBytes);
    }
    return true;
}

void ArenaLayer::Paint(Canvas& canvas, const BattleView& view) {
    SDL_Renderer& renderer = canvas.Renderer();
    // Shapes batched so far belong to the previous target, so they go out before the switch; the
    // flush after the props does the same for the texture.
    canvas.Flush();
    SDL_Texture* const previous = SDL_GetRenderTarget(&renderer);
    SDL_SetRenderTarget(&renderer, texture.get());
    const ViewTransform screen = canvas.Transform();
    canvas.SetTransform(place);
    const bool lit = view.Scene().lit;
    if (lit)
        lamps.BuildLamps(view);
    const PaintContext ctx{canvas,
                           place.Invert({0.0f, static_cast<float>(size.height)}),
                           place.Invert({static_cast<float>(size.width), 0.0f}),
                           scale,
                           lit ? &lamps : nullptr,
                           0.0f};
    DrawFloor(ctx, view);
    if (lit)
        DrawLightPools(ctx, lamps.Lights());
    DrawFlatProps(ctx, view);
    DrawWalls(ctx, view);
    DrawStandingProps(ctx, view);
    canvas.Flush();
    outside = BeyondArenaColour(ctx, view.Scene());
    SDL_SetRenderTarget(&renderer, previous);
    canvas.SetTransform(screen);
}

ViewTransform ArenaLayer::Align(const ViewTransform& screen) const {
    ViewTransform aligned = screen;
    // Rounds only the offset between the two origins: place 120.3 and screen 400.9 differ by
    // 280.6, which becomes 281, so the aligned origin is 401.3.
    aligned.origin = {place.origin.x + std::round(screen.origin.x - place.origin.x),
                      place.origin.y + std::round(screen.origin.y - place.origin.y)};
    return aligned;
}

void ArenaLayer::Draw(Canvas& canvas, const ViewTransform& screen, PixelSize viewport) const {
    // Where the picture's top left pixel lands on screen (whole pixels once aligned).
    const int dx = static_cast<int>(std::lround(screen.origin.x - place.origin.x));
    const int dy = static_cast<int>(std::lround(screen.origin.y - place.origin.y));
    // Clips in the picture's own pixels: for a picture 1000 wide, dx = -50 and a viewport of 800,
    // columns 50 to 850 are copied to 0 to 800.
    const int x0 = std::max(0, -dx), y0 = std::max(0, -dy);
    const int x1 = std::min(size.width, viewport.width - dx);
    const int y1 = std::min(size.height, viewport.height - dy);
    if (!texture || x1 <= x0 || y1 <= y0) {
        canvas.Clear(outside);
        return;
    }
    const SDL_Rect from{x0, y0, x1 - x0, y1 - y0};
    const SDL_Rect to{x0 + dx, y0 + dy, x1 - x0, y1 - y0};
    // Only the bands of the screen that the picture leaves are filled: a clear of the
    // whole screen would cost as much as the copy.
    const int w = viewport.width, h = viewport.height, below = to.y + to.h, right = to.x + to.w;
    // The top and bottom bands span the full width and the side bands only the picture's rows, so
    // no pixel is filled twice.
    const SDL_Rect bands[] = {{0, 0, w, to.y},
                              {0, below, w, h - below},
                              {0, to.y, to.x, to.h},
                              {right, to.y, w - right, to.h}};
    canvas.FillPixels(bands, outside);
    if (!CopyStraight(canvas, from, to))
        canvas.Blit(*texture, from, to);
}

}  // namespace tanks::frontend
