/*
 * Draws shapes, glows and text on an SDL renderer, taking world coordinates through `transform` to
 * pixels. Most shapes end in Fill, which applies the shadow state and hands a convex outline to a
 * rasteriser or to the geometry batch. Costly drawings are rendered once into kept textures and
 * copied from then on. Pixels thus arrive by three routes, namely the batch, SDL's own calls and
 * direct writes to a surface, and what is pending on one has to be flushed before another draws
 * over it. The `points` buffer is shared scratch space that each new outline overwrites.
 */
#include "frontend/Canvas.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "frontend/DirectTarget.h"
#include "frontend/FontAtlas.h"
#include "frontend/Palette.h"
#include "frontend/PixelBlend.h"
#include "frontend/RingBlender.h"
#include "frontend/ShapeRaster.h"
#include "frontend/Utf8.h"

namespace tanks::frontend {
namespace {

constexpr float kDegrees = 3.14159265f / 180.0f;

// Values outside 0 to 1 are clamped first, as the cast would wrap them; 0.5 gives 127.5, rounded
// to 128.
Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

Vector2 Rotate(Vector2 v, float cosine, float sine) {
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

}  // namespace

// `points` keeps its memory between shapes. The largest outlines built here, a circle of 128
// points and a rounded rectangle of 4 * 33 = 132, fit without growing it.
Canvas::Canvas(SDL_Renderer& target) : renderer(target), batch(target), glow(target) {
    points.reserve(512);
}

// Kept texts were rendered with the old font's glyphs, so they are dropped. Solid shapes sample
// the font texture's white texel, which lets them share one texture with the glyphs.
void Canvas::SetFont(const FontAtlas* value) {
    font = value;
    texts.Clear();
    if (value != nullptr) {
        batch.SetSolidTexture(value->Texture(), {value->WhiteU(), value->WhiteV()});
    } else {
        batch.SetSolidTexture(nullptr, {});
    }
}

// In shadow the shape's own colour is replaced and just its alpha counts: alpha 0.5 at a shadow
// opacity of 0.5 gives 0.25, or 64 of 255.
SDL_Color Canvas::ToSdl(Color colour) const {
    if (shadow) {
        const Color& s = shadowStyle.colour;
        return {ToByte(s.r), ToByte(s.g), ToByte(s.b), ToByte(colour.a * shadowStyle.opacity)};
    }
    return {ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(colour.a)};
}

void Canvas::Clear(Color colour) {
    // Shapes still in the batch belong under the clear; flushed later, they would show on top of
    // it.
    batch.Flush();
    SDL_SetRenderDrawColor(&renderer, ToByte(colour.r), ToByte(colour.g), ToByte(colour.b),
                           ToByte(colour.a));
    SDL_RenderClear(&renderer);
}

// Overwrites the pixels, alpha included, instead of blending, and puts the renderer's blend mode
// back afterwards. The rectangles are in pixels and ignore the transform and the shadow.
void Canvas::FillPixels(std::span<const SDL_Rect> rects, Color colour) {
    batch.Flush();
    // The starting value is what gets restored should the query fail.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(&renderer, &blend);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer, ToByte(colour.r), ToByte(colour.g), ToByte(colour.b),
                           ToByte(colour.a));
    for (const SDL_Rect& rect : rects) {
        if (rect.w > 0 && rect.h > 0)
            SDL_RenderFillRect(&renderer, &rect);
    }
    SDL_SetRenderDrawBlendMode(&renderer, blend);
}

// The surface is looked up once here, and StraightTarget hands out this same pointer for the
// shapes that follow.
void Canvas::BeginStraight() {
    straight = true;
    straightTarget = DirectTarget(renderer);
}

// Null tells the caller to take its usual route. A surface that is returned is ready to be written
// at once.
SDL_Surface* Canvas::StraightTarget() {
    // Not while the renderer draws into a picture kept for later (a panel's, a shadow's).
    if (!straight || shadow || straightTarget == nullptr ||
        SDL_GetRenderTarget(&renderer) != nullptr)
        return nullptr;
    // First the batch goes to SDL, then SDL's queue to the surface; in the other order the batch's
    // shapes would stay queued and land on top of the direct pixels.
    batch.Flush();
    SDL_RenderFlush(&renderer);
    return straightTarget;
}

// Affects shapes drawn from here on. Those already in the batch keep the colour and position they
// were queued with.
void Canvas::BeginShadow(const ShadowStyle& style) {
    shadow = true;
    shadowStyle = style;
}

// Converts the corners to pixels in place, so callers pass a copy or the scratch buffer and can't
// use it as world points afterwards. The outline must be convex. `plainEdge` is the index of an
// outline edge, or -1 for none.
void Canvas::Fill(std::span<Vector2> corners, Color colour, bool sharp, int plainEdge) {
    const Vector2 offset = shadow ? shadowStyle.offset : Vector2::Zero();
    for (Vector2& p : corners)
        p = transform.Apply(p + offset);
    // A shadow's softness is in world units and grows with the zoom, while the plain feather stays
    // the same in pixels. `sharp` has no effect in a shadow.
    const float feather = shadow
                              ? GeometryBatch::kEdgeFeather + shadowStyle.softness * transform.scale
                          : sharp ? 0.0f
                                  : GeometryBatch::kEdgeFeather;
    if (SDL_Surface* target = StraightTarget()) {
        // The rasteriser may decline a shape, which then goes through the batch.
        if (ShapeRaster::FillConvex(*target, corners, ToSdl(colour), feather))
            return;
    }
    batch.FillConvex(corners, ToSdl(colour), feather, shadow ? -1 : plainEdge);
}

// A chord of an n-sided outline sinks about r * pi^2 / (2 * n^2) below the circle; solved for n
// this is pi * sqrt(r / (2 * depth)). A radius of 50 pixels and a depth of 0.5 give 22.2, so 23
// segments. The limits keep tiny circles round and huge ones affordable.
int Canvas::CircleSegments(float pixelRadius, float chordDepth) const {
    // Chords stay within `chordDepth` pixels of the true circle.
    const float n = 3.14159265f * std::sqrt(std::max(pixelRadius, 0.0f) / (2.0f * chordDepth));
    return std::clamp(static_cast<int>(std::ceil(n)), 10, 128);
}

void Canvas::Polygon(std::span<const Vector2> corners, Color colour) {
    // Copied because Fill overwrites the corners it is given.
    points.assign(corners.begin(), corners.end());
    Fill(points, colour);
}

void Canvas::Rect(Vector2 min, Vector2 max, Color colour) {
    std::array<Vector2, 4> corners{min, Vector2{max.x, min.y}, max, Vector2{min.x, max.y}};
    Fill(corners, colour);
}

void Canvas::RotatedRect(Vector2 centre, Vector2 size, float degrees, Color colour) {
    const float c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
    const Vector2 h = size * 0.5f;
    std::array<Vector2, 4> corners{Vector2{-h.x, -h.y}, Vector2{h.x, -h.y}, Vector2{h.x, h.y},
                                   Vector2{-h.x, h.y}};
    for (Vector2& corner : corners)
        corner = centre + Rotate(corner, c, s);
    Fill(corners, colour);
}

// Appends a quarter circle, both end points included, so it adds segments + 1 points. The caller
// clears `points` beforehand.
void Canvas::AddArc(Vector2 centre, float radius, float fromDegrees, int segments) {
    for (int i = 0; i <= segments; ++i) {
        const float a = (fromDegrees + 90.0f * static_cast<float>(i) / segments) * kDegrees;
        points.push_back(centre + Vector2{std::cos(a), std::sin(a)} * radius);
    }
}

// Leaves the outline in `points`, in world units, and returns the index of the edge on `side`, or
// -1. With 2 segments an arc has 3 points, so the +y edge is number 2 (points 2 to 3) and the -y
// edge number 8 (points 8 to 9).
int Canvas::RoundedOutline(Vector2 centre, Vector2 size, float radius, float degrees,
                           RectSide side) {
    const Vector2 h = size * 0.5f;
    // A radius over half the shorter side would make the arcs overlap: a 4 x 1 rectangle asked for
    // 2 gets 0.5.
    radius = std::clamp(radius, 0.0f, std::min(h.x, h.y));
    // An arc covers a quarter of the circle, so it takes a quarter of the segments, but at least
    // 2.
    const int segments = std::max(2, CircleSegments(radius * transform.scale) / 4);
    points.clear();
    AddArc({h.x - radius, h.y - radius}, radius, 0.0f, segments);
    AddArc({-h.x + radius, h.y - radius}, radius, 90.0f, segments);
    AddArc({-h.x + radius, -h.y + radius}, radius, 180.0f, segments);
    AddArc({h.x - radius, -h.y + radius}, radius, 270.0f, segments);
    const float c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
    for (Vector2& p : points)
        p = centre + Rotate(p, c, s);
    // Each arc has segments + 1 points: the +y side runs from the first arc's last point
    // to the second's first, the -y side from the third's last to the fourth's first.
    return side == RectSide::PlusY ? segments : side == RectSide::MinusY ? 3 * segments + 2 : -1;
}

void Canvas::RoundedRect(Vector2 centre, Vector2 size, float radius, float degrees, Color colour) {
    RoundedRect(centre, size, radius, degrees, colour, RectSide::None);
}

void Canvas::RoundedRect(Vector2 centre, Vector2 size, float radius, float degrees, Color colour,
                         RectSide covered) {
    const int plainEdge = RoundedOutline(centre, size, radius, degrees, covered);
    Fill(points, colour, false, plainEdge);
}

void Canvas::Inlay(Vector2 centre, Vector2 size, float radius, float degrees, Color colour) {
    RoundedOutline(centre, size, radius, degrees, RectSide::None);
    // Sharp-edged through the batch, feathered when drawing straight.
    Fill(points, colour, !straight);
}

// Meant for shadows of the same shape drawn over and over: the blurred stamp is looked up by size,
// softness, colour and angle and just copied. Outside a shadow, or when the shape is too big or
// its corners too round for the blur, it is an ordinary RoundedRect.
void Canvas::RecurringRoundedRect(Vector2 centre, Vector2 size, float radius, float degrees,
                                  Color colour) {
    constexpr float kMaxSide = 512.0f;  // [Units: pixels] bigger shadows are not kept
    const float scale = transform.scale;
    // Sizes are in pixels, so a change of zoom asks for a different stamp.
    const ShadowShape shape{
        size * scale, GeometryBatch::kEdgeFeather + shadowStyle.softness * scale, ToSdl(colour)};
    // The blur of a shadow this soft hides the rounding of corners this small.
    const bool blurred = radius <= shadowStyle.softness * 0.5f;
    // The angle takes the sign of the y axis, because a transform that flips y also reverses the
    // sense of rotation.
    const ShadowStamps::Stamp stamp =
        shadow && blurred && shape.size.x <= kMaxSide && shape.size.y <= kMaxSide
            ? shadows.Find(renderer, shape, degrees * transform.ySign)
            : ShadowStamps::Stamp{};
    if (stamp.texture == nullptr) {
        RoundedRect(centre, size, radius, degrees, colour);
        return;
    }
    batch.Flush();
    // Placed where the renderer puts the blended triangles of a shadow drawn directly:
    // about half a pixel up and to the left of where their corners say.
    const Vector2 at = transform.Apply(centre + shadowStyle.offset);
    const SDL_Rect to{static_cast<int>(std::floor(at.x)) - stamp.halfWidth,
                      static_cast<int>(std::floor(at.y)) - stamp.halfHeight, 2 * stamp.halfWidth,
                      2 * stamp.halfHeight};
    if (SDL_Surface* target = DirectTarget(renderer)) {
        SDL_RenderFlush(&renderer);
        BlendMask(*target, {to.x, to.y}, stamp.mask, shape.colour);
        return;
    }
    SDL_RenderCopy(&renderer, stamp.texture, nullptr, &to);
}

// Draws an upright rounded rectangle from a kept picture. The key holds size, radius and colour
// but not `opacity`, so a panel fading in or out reuses one picture and only the copy's alpha
// changes.
void Canvas::Panel(Vector2 min, Vector2 max, float radius, Color colour, float opacity) {
    // With y pointing up, `min` lands below `max` on the screen, so the low corner and the size
    // are worked out again in pixels.
    const Vector2 a = transform.Apply(min), b = transform.Apply(max);
    const Vector2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
    const Vector2 size{std::abs(b.x - a.x), std::abs(b.y - a.y)};
    const SDL_Color tint = ToSdl(colour);
    const Uint8 fade = ToByte(opacity);
    if (tint.a == 0 || fade == 0 || size.x <= 0.0f || size.y <= 0.0f)
        return;
    constexpr int kPad = 2;              // room for the feathered edge
    constexpr float kMaxSide = 2048.0f;  // [Units: pixels] bigger panels are not kept
    const ShapeKey key{size, radius * transform.scale, tint};
    const bool keepable = !shadow && size.x <= kMaxSide && size.y <= kMaxSide &&
                          SDL_RenderTargetSupported(&renderer) == SDL_TRUE;
    const KeptTexture stamp =
        keepable ? panels.Find(renderer, key, static_cast<int>(std::ceil(size.x)) + 2 * kPad,
                               static_cast<int>(std::ceil(size.y)) + 2 * kPad)
                 : KeptTexture{};
    if (stamp.texture == nullptr) {
        // With no picture to fade, the opacity goes into the colour's alpha instead.
        RoundedRect((min + max) * 0.5f, max - min, radius, 0.0f,
                    WithAlpha(colour, colour.a * opacity));
        return;
    }
    batch.Flush();
    if (stamp.fresh) {
        // The target may already be another picture, so the previous one is remembered rather than
        // assuming the window.
        SDL_Texture* const previous = SDL_GetRenderTarget(&renderer);
        SDL_SetRenderTarget(&renderer, stamp.texture);
        // Written as it stands, not blended: the picture keeps the shape's own alpha,
        // fading to clear at its edge, and is blended only when copied.
        SDL_SetRenderDrawColor(&renderer, tint.r, tint.g, tint.b, 0);
        SDL_RenderClear(&renderer);
        const ViewTransform kept = transform;
        // Size and radius are already in pixels here; the world transform would scale them a
        // second time.
        transform = ViewTransform::Pixels();
        const float pad = static_cast<float>(kPad);
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_GetRenderDrawBlendMode(&renderer, &blend);
        SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
        RoundedRect(Vector2{pad, pad} + size * 0.5f, size, key.radius, 0.0f, colour);
        // Must happen while the picture is the target and blending is off, or the shape would go
        // elsewhere or be blended.
        batch.Flush();
        SDL_SetRenderDrawBlendMode(&renderer, blend);
        panels.KeepPixels(renderer, stamp);
        transform = kept;
        SDL_SetRenderTarget(&renderer, previous);
    }
    // Rounded to whole pixels, so that a texel of the picture falls on one pixel and the edges
    // stay crisp.
    const SDL_Rect to{static_cast<int>(std::lround(low.x)) - kPad,
                      static_cast<int>(std::lround(low.y)) - kPad, stamp.width, stamp.height};
    if (BlendStraight(stamp, {to.x, to.y}, fade))
        return;
    SDL_SetTextureAlphaMod(stamp.texture, fade);
    const SDL_Rect from{0, 0, stamp.width, stamp.height};
    SDL_RenderCopy(&renderer, stamp.texture, &from, &to);
}

// Returns true when the caller has to draw, then call EndKept; false when a kept picture was
// already placed and there is nothing left to do. The key is kind, scale and the anchor's quarter
// pixel. The rim colour isn't in it, so one `kind` must stand for one unchanging look.
bool Canvas::BeginKept(int kind, Vector2 anchor, Vector2 halfSize, Color rim) {
    constexpr int kPad = 2;             // room for the feathered edge
    constexpr float kMaxSide = 512.0f;  // [Units: pixels] bigger drawings are not kept
    if (keeping.drawing || SDL_RenderTargetSupported(&renderer) == SDL_FALSE)
        return true;
    const Vector2 size = halfSize * (2.0f * transform.scale);
    if (size.x <= 0.0f || size.y <= 0.0f || size.x > kMaxSide || size.y > kMaxSide)
        return true;
    // The anchor's pixel and the quarter of it the anchor falls on.
    const Vector2 at = transform.Apply(anchor);
    // Snaps the anchor to quarters of a pixel, at most an eighth off, so a drawing needs up to 16
    // pictures per scale. For 10.3 the base is 10 and the quarter 1. For 10.9 the quarter rounds
    // to 4, which carries over to base 11, quarter 0.
    int baseX = static_cast<int>(std::floor(at.x)), baseY = static_cast<int>(std::floor(at.y));
    int quarterX = static_cast<int>(std::lround((at.x - static_cast<float>(baseX)) * 4.0f));
    int quarterY = static_cast<int>(std::lround((at.y - static_cast<float>(baseY)) * 4.0f));
    baseX += quarterX / 4;
    baseY += quarterY / 4;
    quarterX %= 4;
    quarterY %= 4;
    // Twice a whole number makes the side even, so the picture's middle lies on a pixel boundary.
    const int halfWidth = static_cast<int>(std::ceil(size.x * 0.5f)) + kPad;
    const int halfHeight = static_cast<int>(std::ceil(size.y * 0.5f)) + kPad;
    const KeptTexture picture =
        drawings.Find(renderer, DrawingKey{kind, transform.scale, quarterX, quarterY},
                      2 * halfWidth, 2 * halfHeight);
    if (picture.texture == nullptr)
        return true;
    // Filled in before the branch, because EndKept takes the picture, its corner and the transform
    // to restore from here.
    keeping = {picture, {baseX - halfWidth, baseY - halfHeight}, transform, nullptr, false};
    if (!picture.fresh) {
        EndKept();
        return false;
    }
    batch.Flush();
    keeping.previousTarget = SDL_GetRenderTarget(&renderer);
    keeping.drawing = true;
    SDL_SetRenderTarget(&renderer, picture.texture);
    // Cleared to the rim's colour, clear, so the soft edge keeps that colour as it blends.
    const SDL_Color clear = ToSdl(rim);
    SDL_SetRenderDrawColor(&renderer, clear.r, clear.g, clear.b, 0);
    SDL_RenderClear(&renderer);
    // The anchor lands on its quarter pixel of the picture's middle.
    transform.origin +=
        Vector2{static_cast<float>(halfWidth) + 0.25f * static_cast<float>(quarterX),
                static_cast<float>(halfHeight) + 0.25f * static_cast<float>(quarterY)} -
        at;
    return true;
}

// Finishes the picture if one is being drawn, then places it on the previous target. When
// BeginKept found no picture to use, both parts are skipped and the shapes are already where they
// belong.
void Canvas::EndKept() {
    if (keeping.drawing) {
        // The batch must empty into the picture before the target changes back, or its last shapes
        // would appear on the screen at the picture's coordinates.
        batch.Flush();
        drawings.KeepPixels(renderer, keeping.picture);
        SDL_SetRenderTarget(&renderer, keeping.previousTarget);
        transform = keeping.screen;
        keeping.drawing = false;
    }
    if (keeping.picture.texture == nullptr)
        return;
    const KeptTexture picture = keeping.picture;
    // Cleared so that another EndKept does not place the picture again.
    keeping.picture = {};
    if (BlendStraight(picture, keeping.corner, 255))
        return;
    batch.Flush();
    SDL_SetTextureAlphaMod(picture.texture, 255);
    const SDL_Rect from{0, 0, picture.width, picture.height};
    const SDL_Rect to{keeping.corner.x, keeping.corner.y, picture.width, picture.height};
    SDL_RenderCopy(&renderer, picture.texture, &from, &to);
}

// Picks the cheapest route: straight onto the surface if that is on, direct blending for a
// translucent circle outside a shadow, and otherwise an outline filled like any polygon.
void Canvas::Circle(Vector2 centre, float radius, Color colour) {
    const float pixels = radius * transform.scale;
    const bool big = pixels > DiscBlender::kMaxRadius;
    if (SDL_Surface* target = StraightTarget()) {
        // A big translucent one (a rocket's blast) is cheaper by the runs of its rows.
        if (big && colour.a < 1.0f)
            RingBlender::Blend(*target, transform.Apply(centre), 0.0f, pixels, ToSdl(colour));
        else
            ShapeRaster::FillCircle(*target, transform.Apply(centre), pixels, ToSdl(colour),
                                    GeometryBatch::kEdgeFeather);
        return;
    }
    // A translucent one is blended straight into the window, where it can be: a small
    // one from a kept mask.
    if (colour.a < 1.0f && !shadow) {
        if (SDL_Surface* target = DirectTarget(renderer)) {
            batch.Flush();
            SDL_RenderFlush(&renderer);
            const Vector2 at = transform.Apply(centre);
            // When the disc blender declines, a ring with an inner radius of 0 fills the same
            // circle.
            if (!discBlender.Blend(*target, at, pixels, ToSdl(colour)))
                RingBlender::Blend(*target, at, 0.0f, pixels, ToSdl(colour));
            return;
        }
    }
    // A translucent circle (smoke, fire, a flash) is drawn with coarser chords: each of
    // its triangles costs the software renderer dearly, and half a pixel does not show
    // through a see-through edge.
    const int segments =
        CircleSegments(radius * transform.scale, colour.a < 1.0f && !shadow ? 0.5f : kChordDepth);
    points.clear();
    const float step = 6.2831853f / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        const float a = step * static_cast<float>(i);
        points.push_back(centre + Vector2{std::cos(a), std::sin(a)} * radius);
    }
    Fill(points, colour);
}

// An opaque ring, one in a shadow, or one with no surface to write to goes through the batch.
void Canvas::Ring(Vector2 centre, float innerRadius, float outerRadius, Color colour) {
    // A translucent one is blended straight into the window, where it can be.
    if (colour.a < 1.0f && !shadow) {
        if (SDL_Surface* target = DirectTarget(renderer)) {
            batch.Flush();
            SDL_RenderFlush(&renderer);
            RingBlender::Blend(*target, transform.Apply(centre), innerRadius * transform.scale,
                               outerRadius * transform.scale, ToSdl(colour));
            return;
        }
    }
    // The batch gets pixels directly here, without Fill, so the shadow's offset and softness have
    // to be added by hand.
    const Vector2 offset = shadow ? shadowStyle.offset : Vector2::Zero();
    const float scale = transform.scale;
    const float feather = GeometryBatch::kEdgeFeather + (shadow ? shadowStyle.softness * scale : 0);
    batch.FillRing(transform.Apply(centre + offset), innerRadius * scale, outerRadius * scale,
                   CircleSegments(outerRadius * scale), ToSdl(colour), feather);
}

// Tries the routes in turn: a direct blend, a stamp already tinted and scaled to this size, then
// the plain sprite scaled by the renderer. Without the sprite, or in a shadow, it is built from
// triangles.
void Canvas::Glow(Vector2 centre, float radius, Color colour) {
    const float pixels = radius * transform.scale;
    SDL_Texture* sprite = glow.Texture();
    if (sprite == nullptr || shadow) {
        batch.FillGlow(transform.Apply(centre), pixels,
                       std::clamp(CircleSegments(pixels) / 2, 12, 48), ToSdl(colour));
        return;
    }
    const SDL_Color tint = ToSdl(colour);
    if (tint.a == 0 || pixels <= 0.0f)
        return;
    batch.Flush();
    const Vector2 p = transform.Apply(centre);
    // A whole number of pixels, so that the blender and the stamps work with sizes that recur.
    const int side = static_cast<int>(std::lround(2.0f * pixels));
    const SDL_Point corner{static_cast<int>(std::lround(p.x - 0.5f * static_cast<float>(side))),
                           static_cast<int>(std::lround(p.y - 0.5f * static_cast<float>(side)))};
    if (SDL_Surface* target = DirectTarget(renderer)) {
        SDL_RenderFlush(&renderer);
        if (glowBlender.Blend(*target, corner, side, tint))
            return;
    }
    if (SDL_Texture* stamp = glowStamps.Find(renderer, *sprite, tint, side)) {
        const SDL_Rect to{corner.x, corner.y, side, side};
        SDL_RenderCopy(&renderer, stamp, nullptr, &to);
        return;
    }
    // The sprite is shared by all glows, so its tint and alpha are set anew before a copy.
    SDL_SetTextureColorMod(sprite, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(sprite, tint.a);
    const SDL_FRect to{p.x - pixels, p.y - pixels, 2.0f * pixels, 2.0f * pixels};
    SDL_RenderCopyF(&renderer, sprite, nullptr, &to);
}

void Canvas::Blit(SDL_Texture& texture, const SDL_Rect& from, const SDL_Rect& to) {
    // The copy bypasses the batch, so earlier shapes have to be sent first to stay beneath it.
    batch.Flush();
    SDL_RenderCopy(&renderer, &texture, &from, &to);
}

void Canvas::Line(Vector2 from, Vector2 to, float width, Color colour) {
    Band(from, to, width, colour, false);
}

void Canvas::LongLine(Vector2 from, Vector2 to, float width, Color colour) {
    const Vector2 a = transform.Apply(from), b = transform.Apply(to);
    const Vector2 along = (b - a).Normalized();
    // [Units: pixels] A piece crosses about this many rows or columns beside its length,
    // and is never shorter than kShortest.
    constexpr float kSlant = 10.0f, kShortest = 16.0f;
    const float slant = std::min(std::abs(along.x), std::abs(along.y));
    // The flatter or steeper the line, the longer a piece may be: at 45 degrees 10 / 0.71 = 14 is
    // raised to 16 pixels, at a slant of 0.1 it is 100, and a level line is capped at 1000 by the
    // 0.01.
    const float piece = std::max(kShortest, kSlant / std::max(slant, 0.01f));
    // Not worth cutting when there is less than two pieces' length. FillBand is given no shadow
    // offset or softness, so shadows take the ordinary line.
    if (shadow || (b - a).Length() < 2.0f * piece) {
        Line(from, to, width, colour);
        return;
    }
    batch.FillBand(a, b, width * transform.scale, piece, ToSdl(colour),
                   GeometryBatch::kEdgeFeather);
}

// The rim is centred on the radius, half of it inside and half outside, so the disc reaches radius
// + rimWidth / 2.
void Canvas::RimmedDisc(Vector2 centre, float radius, Color fill, float rimWidth, Color rim) {
    const float scale = transform.scale;
    const RimmedDiscStamp::Picture picture =
        shadow ? RimmedDiscStamp::Picture{}
               : discs.Find(renderer, {radius * scale, rimWidth * scale, ToSdl(fill), ToSdl(rim)});
    if (picture.texture == nullptr) {
        Circle(centre, radius, fill);
        Ring(centre, radius - rimWidth * 0.5f, radius + rimWidth * 0.5f, rim);
        return;
    }
    batch.Flush();
    const Vector2 at = transform.Apply(centre);
    const int left = static_cast<int>(std::floor(at.x)) - picture.half;
    const int top = static_cast<int>(std::floor(at.y)) - picture.half;
    if (SDL_Surface* target = DirectTarget(renderer)) {
        SDL_RenderFlush(&renderer);
        // Blend is given no key, so it relies on the Find above having selected this disc.
        discs.Blend(*target, {left, top});
        return;
    }
    // In bands across, each copying only the part of its rows the disc covers.
    constexpr int kBand = 24;  // [Units: pixels]
    const int side = 2 * picture.half;
    const float reach = static_cast<float>(picture.half);
    for (int y = 0; y < side; y += kBand) {
        const int rows = std::min(kBand, side - y);
        // The row of the band closest to the middle is where the disc is widest, so its half width
        // covers the whole band. With half = 40, rows 0 to 24 give dy = 16, sqrt(1600 - 256) =
        // 36.7, and a span of 37 + 1 = 38.
        const int nearest = std::clamp(picture.half, y, y + rows);
        const float dy = static_cast<float>(std::abs(nearest - picture.half));
        const int span = std::min(
            picture.half,
            static_cast<int>(std::ceil(std::sqrt(std::max(reach * reach - dy * dy, 0.0f)))) + 1);
        const SDL_Rect from{picture.half - span, y, 2 * span, rows};
        const SDL_Rect to{left + from.x, top + y, from.w, rows};
        SDL_RenderCopy(&renderer, picture.texture, &from, &to);
    }
}

void Canvas::Mark(Vector2 from, Vector2 to, float width, Color colour) {
    Band(from, to, width, colour, true);
}

// A rectangle with flat ends that stop exactly at `from` and `to`. From (0, 0) to (4, 0) with
// width 1, the corners lie at y = -0.5 and 0.5.
void Canvas::Band(Vector2 from, Vector2 to, float width, Color colour, bool sharp) {
    const Vector2 along = (to - from).Normalized();
    // Two equal points give no direction to build the sides from, so nothing is drawn.
    if (along == Vector2::Zero())
        return;
    const Vector2 side = Vector2{-along.y, along.x} * (width * 0.5f);
    std::array<Vector2, 4> corners{from - side, to - side, to + side, from + side};
    Fill(corners, colour, sharp);
}

// Measured with the face chosen for the height in pixels, then divided by the scale to return
// world units. It must advance as Glyphs does, or centred and right-aligned text would be
// misplaced.
float Canvas::TextWidth(std::string_view text, float height) const {
    if (font == nullptr || text.empty())
        return 0.0f;
    const float pixelHeight = height * transform.scale;
    const ImFont& face = font->FontFor(pixelHeight);
    const float k = pixelHeight / face.FontSize;
    float width = 0.0f;
    for (Utf8Reader reader(text); reader.HasMore();) {
        const ImFontGlyph* glyph = face.FindGlyph(static_cast<ImWchar>(reader.Next()));
        width += glyph != nullptr ? glyph->AdvanceX * k : 0.0f;
    }
    return width / transform.scale;
}

void Canvas::Text(Vector2 anchor, std::string_view text, const TextStyle& style) {
    // Text casts no shadow: in a shadow pass it is skipped entirely.
    if (font == nullptr || text.empty() || shadow)
        return;
    const float pixelHeight = style.height * transform.scale;
    const float pixelWidth = TextWidth(text, style.height) * transform.scale;
    Vector2 topLeft = transform.Apply(anchor);
    // Anchor and offsets are in pixels with y down here, so moving up or left is a subtraction.
    topLeft.x -= style.align == TextAlign::Centre  ? pixelWidth * 0.5f
                 : style.align == TextAlign::Right ? pixelWidth
                                                   : 0.0f;
    topLeft.y -= style.baseline == TextBaseline::Middle   ? pixelHeight * 0.5f
                 : style.baseline == TextBaseline::Bottom ? pixelHeight
                                                          : 0.0f;
    topLeft = {std::round(topLeft.x), std::round(topLeft.y)};  // glyphs on whole pixels
    // A thirteenth of the height, at least one pixel: 26 pixels give 2, and 10 give 1.
    const float outline = style.outline ? std::max(1.0f, std::round(pixelHeight / 13.0f)) : 0.0f;
    if (DrawCached(topLeft, text, pixelHeight, pixelWidth, outline, style))
        return;
    batch.SetTexture(font->Texture());
    OutlinedGlyphs(topLeft, text, pixelHeight, outline, style, style.outlineColour);
}

void Canvas::OutlinedGlyphs(Vector2 topLeftPixel, std::string_view text, float pixelHeight,
                            float outlinePixels, const TextStyle& style, Color outlineColour) {
    // Eight shifted copies form the outline. The text goes last, since it has to cover their inner
    // parts.
    if (outlinePixels > 0.0f) {
        for (Vector2 dir :
             {Vector2{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}) {
            Glyphs(topLeftPixel + dir * outlinePixels, text, pixelHeight, outlineColour);
        }
    }
    Glyphs(topLeftPixel, text, pixelHeight, style.colour);
}

// Returns false without drawing when the picture has no pixels in memory or there is no surface to
// write to; the caller then copies the texture.
bool Canvas::BlendStraight(const KeptTexture& picture, SDL_Point corner, Uint8 fade) {
    if (picture.pixels == nullptr)
        return false;
    SDL_Surface* target = DirectTarget(renderer);
    if (target == nullptr)
        return false;
    // SDL's queued commands must reach the surface first, or they would be drawn over the blended
    // picture.
    SDL_RenderFlush(&renderer);
    BlendPicture(*target, corner, picture.pixels, picture.width, picture.height, fade);
    return true;
}

// False means that nothing was drawn and the caller should draw the glyphs directly.
bool Canvas::DrawCached(Vector2 topLeftPixel, std::string_view text, float pixelHeight,
                        float pixelWidth, float outlinePixels, const TextStyle& style) {
    // Plain text stays in the batch; outlined text, nine passes of glyphs, is worth a copy.
    // Kept opaque and faded by the copy's alpha, so a fading line keeps its one texture.
    const float opacity = style.colour.a;
    if (outlinePixels <= 0.0f || opacity <= 0.0f ||
        SDL_RenderTargetSupported(&renderer) == SDL_FALSE)
        return false;
    TextStyle solid = style;
    solid.colour.a = 1.0f;
    // The copy multiplies everything by `opacity`, so the outline's alpha is divided by it first:
    // 0.4 with text at 0.8 is kept as 0.5 and shows as 0.4. It can't exceed 1, so an outline
    // stronger than its text fades with the text.
    const Color outlineColour =
        WithAlpha(style.outlineColour, std::min(1.0f, style.outlineColour.a / opacity));
    // Leaves room around the glyphs for the outline and two more pixels, so nothing is cut at the
    // texture's border.
    const int pad = static_cast<int>(outlinePixels) + 2;
    const TextKey key{text, pixelHeight, ToSdl(solid.colour),
                      outlinePixels > 0.0f ? ToSdl(outlineColour) : SDL_Color{}};
    const CachedText line =
        texts.Find(renderer, key, static_cast<int>(std::ceil(pixelWidth)) + 2 * pad,
                   static_cast<int>(std::ceil(pixelHeight)) + 2 * pad);
    if (line.texture == nullptr)
        return false;
    batch.Flush();
    if (line.fresh) {
        SDL_Texture* const previous = SDL_GetRenderTarget(&renderer);
        SDL_SetRenderTarget(&renderer, line.texture);
        // Clear in the outline's colour, so the rim's soft edges keep it as they blend.
        SDL_SetRenderDrawColor(&renderer, key.outline.r, key.outline.g, key.outline.b, 0);
        SDL_RenderClear(&renderer);
        batch.SetTexture(font->Texture());
        const Vector2 origin{static_cast<float>(pad), static_cast<float>(pad)};
        OutlinedGlyphs(origin, text, pixelHeight, outlinePixels, solid, outlineColour);
        // The glyphs have to be in the texture before its pixels are kept and the target changes
        // back.
        batch.Flush();
        texts.KeepPixels(renderer, line);
        SDL_SetRenderTarget(&renderer, previous);
    }
    const SDL_FRect to{topLeftPixel.x - static_cast<float>(pad),
                       topLeftPixel.y - static_cast<float>(pad), static_cast<float>(line.width),
                       static_cast<float>(line.height)};
    // placed as the renderer places a copy, its corner cut to whole pixels
    if (BlendStraight(line, {static_cast<int>(to.x), static_cast<int>(to.y)}, ToByte(opacity)))
        return true;
    SDL_SetTextureAlphaMod(line.texture, ToByte(opacity));
    const SDL_Rect from{0, 0, line.width, line.height};
    SDL_RenderCopyF(&renderer, line.texture, &from, &to);
    return true;
}

// The batch must already have the font's texture set, which both callers of OutlinedGlyphs do, and
// `font` must not be null.
void Canvas::Glyphs(Vector2 topLeftPixel, std::string_view text, float pixelHeight, Color colour) {
    const ImFont& face = font->FontFor(pixelHeight);
    // Scales the face's own glyph metrics to the height asked for.
    const float k = pixelHeight / face.FontSize;
    const SDL_Color sdlColour = ToSdl(colour);
    float x = topLeftPixel.x;
    for (Utf8Reader reader(text); reader.HasMore();) {
        const ImFontGlyph* glyph = face.FindGlyph(static_cast<ImWchar>(reader.Next()));
        // A missing glyph takes up no width, just as TextWidth counts it.
        if (glyph == nullptr)
            continue;
        // An invisible glyph, such as a space, adds no quad but still moves the pen.
        if (glyph->Visible) {
            batch.TexturedQuad({x + glyph->X0 * k, topLeftPixel.y + glyph->Y0 * k},
                               {x + glyph->X1 * k, topLeftPixel.y + glyph->Y1 * k},
                               {glyph->U0, glyph->V0}, {glyph->U1, glyph->V1}, sdlColour);
        }
        x += glyph->AdvanceX * k;
    }
}

}  // namespace tanks::frontend
