#pragma once
// Flat shapes and text drawn through SDL_RenderGeometry, in the units of a transform.
//
// With a camera's transform, coordinates are world units (y up) and sizes scale with the
// window and the zoom; with ViewTransform::Pixels() they are renderer pixels (y down),
// for the HUD. Angles are in degrees, counter-clockwise as the coordinates go (on screen
// for world drawing). Every edge is anti-aliased. Between BeginShadow and EndShadow each
// shape is drawn instead as its soft shadow: offset, dark, translucent, blurred; draw the
// same shapes again afterwards to put them on top of their shadow.
//
// Everything is collected in one batch and sent when the texture changes (shapes, then
// text) or at Flush(); call Flush() before reading pixels or presenting. Outlined text is
// drawn once into a small texture of the text cache and copied from there while it stays
// the same.
//
//   canvas.SetTransform(camera.Transform());
//   canvas.Clear(kFloor);
//   canvas.BeginShadow({});  DrawWalls(canvas);  canvas.EndShadow();
//   DrawWalls(canvas);
//   canvas.SetTransform(ViewTransform::Pixels());
//   canvas.Text({16, 16}, "Health 100", {.height = 26});
//   canvas.Flush();
#include <SDL.h>

#include <span>
#include <string_view>
#include <vector>

#include "frontend/DiscBlender.h"
#include "frontend/GeometryBatch.h"
#include "frontend/GlowBlender.h"
#include "frontend/GlowSprite.h"
#include "frontend/GlowStamps.h"
#include "frontend/KeptDrawings.h"
#include "frontend/RimmedDiscStamp.h"
#include "frontend/ShadowStamps.h"
#include "frontend/ShapeStamps.h"
#include "frontend/TextCache.h"
#include "frontend/ViewTransform.h"
#include "platform/Color.h"
#include "platform/Vector2.h"

namespace tanks::frontend {

class FontAtlas;

// How a shadow falls: light from the upper left. [Units: the canvas's units]
struct ShadowStyle {
    Vector2 offset{0.07f, -0.1f};
    float softness = 0.16f;  // width of the blurred edge
    float opacity = 0.42f;
    Color colour{0.02f, 0.03f, 0.02f, 1.0f};
};

// A side of a rectangle before it is turned, along its x axis: at +y or at -y.
enum class RectSide { None, PlusY, MinusY };

enum class TextAlign { Left, Centre, Right };
enum class TextBaseline { Top, Middle, Bottom };

struct TextStyle {
    float height = 13.0f;  // [Units: the canvas's units] the height of a line
    Color colour{1.0f, 1.0f, 1.0f, 1.0f};
    TextAlign align = TextAlign::Left;
    TextBaseline baseline = TextBaseline::Top;
    bool outline = false;  // a dark rim all round, readable on any ground
    Color outlineColour{0.04f, 0.05f, 0.04f, 0.9f};
};

class Canvas {
public:
    explicit Canvas(SDL_Renderer& target);

    void SetTransform(const ViewTransform& value) { transform = value; }
    const ViewTransform& Transform() const { return transform; }
    // The font text is drawn with; without one, Text draws nothing and measures zero.
    void SetFont(const FontAtlas* value);

    // Fills the whole target with `colour`.
    void Clear(Color colour);
    // Fills pixel rectangles with `colour`, unblended; empty ones are passed over.
    // [Units: pixels]
    void FillPixels(std::span<const SDL_Rect> rects, Color colour);

    // A convex polygon (either winding).
    void Polygon(std::span<const Vector2> corners, Color colour);
    void Rect(Vector2 min, Vector2 max, Color colour);
    void RotatedRect(Vector2 centre, Vector2 size, float degrees, Color colour);
    // [Limit: 0 <= radius <= half the smaller side]
    void RoundedRect(Vector2 centre, Vector2 size, float radius, float degrees, Color colour);
    // A RoundedRect whose side `covered` lies under a shape drawn over it (a track's inner
    // side under the hull): that side's straight part gets no soft edge (in a shadow, or
    // written straight, it does).
    void RoundedRect(Vector2 centre, Vector2 size, float radius, float degrees, Color colour,
                     RectSide covered);
    // A RoundedRect without the soft edge, for a detail drawn on a shape of nearly its
    // shade (a tank's deck plate), whose edge shows little. Soft in a shadow and where it
    // is written straight (BeginStraight), which a soft edge costs nothing more.
    void Inlay(Vector2 centre, Vector2 size, float radius, float degrees, Color colour);
    // RoundedRect for a shape that recurs frame after frame at any angle (a tank's hull, its
    // barrel). In a shadow whose softness hides its corners' rounding it is copied (or
    // blended straight into the window) from a picture of the shadow kept for each step of
    // its angle (ShadowStamps), its centre on a whole pixel; otherwise, or when no picture
    // can be made, it is RoundedRect itself.
    void RecurringRoundedRect(Vector2 centre, Vector2 size, float radius, float degrees,
                              Color colour);
    // An unrotated rounded rectangle from `min` to `max` that recurs frame after frame (a
    // HUD panel or button): copied from a picture of it drawn once, its corner on a whole
    // pixel. `opacity` fades the copy, so a fading panel keeps its one picture. Drawn as
    // RoundedRect in a shadow or when no picture can be kept.
    void Panel(Vector2 min, Vector2 max, float radius, Color colour, float opacity = 1.0f);
    // A drawing that recurs frame after frame unturned, only its place changing (an item
    // lying on the map): what is drawn between BeginKept and EndKept within `halfSize` of
    // `anchor` is kept as a picture for `kind`, at this scale and at the quarter pixel the
    // anchor falls on (KeptDrawings), and copied from then on, its anchor moved by under an
    // eighth of a pixel. BeginKept is true when the drawing is to be made now: draw it,
    // then call EndKept. `rim`, the colour of the drawing's outer edge, is the colour its
    // soft edge fades from. Not to be nested.
    bool BeginKept(int kind, Vector2 anchor, Vector2 halfSize, Color rim);
    void EndKept();
    void Circle(Vector2 centre, float radius, Color colour);
    // The band between two circles (a blast ring, a touch stick's rim).
    void Ring(Vector2 centre, float innerRadius, float outerRadius, Color colour);
    // A soft disc fading from `colour` at the centre to clear at `radius` (light, glow):
    // blended straight into the pixels when the software renderer draws into the window
    // (GlowBlender), else one blit of the glow sprite (drawn ahead at this size and
    // colour), or triangles for a shadow or without the sprite.
    void Glow(Vector2 centre, float radius, Color colour);
    // Copies the `from` pixels of `texture` to the `to` pixels of the target, in order with
    // the shapes before and after it. [Units: pixels]
    void Blit(SDL_Texture& texture, const SDL_Rect& from, const SDL_Rect& to);
    // A straight band `width` wide with square ends (a slug trail, a barrel).
    void Line(Vector2 from, Vector2 to, float width, Color colour);
    // A Line for bands long enough to cross much of the screen (a slug trail, the edge of
    // the field of view): cut into short pieces when slanted, each far cheaper for the
    // software renderer than the whole band's long slivers.
    void LongLine(Vector2 from, Vector2 to, float width, Color colour);
    // A translucent disc with a band `rimWidth` wide of `rim` over its edge that recurs
    // frame after frame (the field of view all round a tank): copied from a picture of it
    // kept for its size and colours, its centre on a whole pixel; a Circle and a Ring in a
    // shadow or when no picture can be kept.
    void RimmedDisc(Vector2 centre, float radius, Color fill, float rimWidth, Color rim);
    // A Line without the soft edge, for marks too small and many for one to be seen (the
    // treads on a track): two triangles instead of ten.
    void Mark(Vector2 from, Vector2 to, float width, Color colour);

    // Until EndStraight, filled shapes (not rings, text, copies or glows) are written
    // straight into the pixels of the window when the software renderer draws there
    // (DirectTarget, ShapeRaster), each in its turn with what the renderer draws: far
    // cheaper for many small shapes (the tanks') than its triangles. Elsewhere, and in a
    // shadow, they go to the renderer as ever.
    void BeginStraight();
    void EndStraight() {
        straight = false;
        straightTarget = nullptr;
    }

    void BeginShadow(const ShadowStyle& style);
    void EndShadow() { shadow = false; }

    void Text(Vector2 anchor, std::string_view text, const TextStyle& style);
    // [Units: the canvas's units] The width of a line of text drawn `height` high.
    float TextWidth(std::string_view text, float height) const;

    void Flush() { batch.Flush(); }
    SDL_Renderer& Renderer() const { return renderer; }
    const GeometryBatch& Batch() const { return batch; }

private:
    // Transforms `corners` to pixels in place and fills them; `sharp` leaves out the soft
    // edge, `plainEdge` that of the edge from that corner to the next (not in a shadow).
    void Fill(std::span<Vector2> corners, Color colour, bool sharp = false, int plainEdge = -1);
    // The outline of a RoundedRect into `points`; the edge index of the straight part of
    // `side`, or -1.
    int RoundedOutline(Vector2 centre, Vector2 size, float radius, float degrees, RectSide side);
    void Band(Vector2 from, Vector2 to, float width, Color colour, bool sharp);
    // [Units: pixels] How far a circle's chords may fall inside it.
    static constexpr float kChordDepth = 0.25f;
    int CircleSegments(float pixelRadius, float chordDepth = kChordDepth) const;
    void AddArc(Vector2 centre, float radius, float fromDegrees, int segments);
    void Glyphs(Vector2 topLeftPixel, std::string_view text, float pixelHeight, Color colour);
    void OutlinedGlyphs(Vector2 topLeftPixel, std::string_view text, float pixelHeight,
                        float outlinePixels, const TextStyle& style, Color outlineColour);
    // Copies the line from the text cache, drawing it there first if it is new; false
    // when the cache cannot keep it.
    bool DrawCached(Vector2 topLeftPixel, std::string_view text, float pixelHeight,
                    float pixelWidth, float outlinePixels, const TextStyle& style);
    SDL_Color ToSdl(Color colour) const;
    // Blends `picture`'s kept pixels straight into the window, faded by `fade`; false when
    // its pixels are not kept or cannot be written straight (then copy its texture).
    bool BlendStraight(const KeptTexture& picture, SDL_Point corner, Uint8 fade);
    // The window's pixels to write a shape into straight, everything before it drawn;
    // null when shapes go to the renderer.
    SDL_Surface* StraightTarget();

    SDL_Renderer& renderer;
    GeometryBatch batch;
    GlowSprite glow;
    GlowStamps glowStamps;
    GlowBlender glowBlender;
    TextCache texts;
    ShapeStamps panels;
    KeptDrawings drawings;
    // The kept drawing being made: its picture, where it goes, what to restore after.
    struct KeptDrawing {
        KeptTexture picture;
        SDL_Point corner{};
        ViewTransform screen;
        SDL_Texture* previousTarget = nullptr;
        bool drawing = false;
    };
    KeptDrawing keeping;
    ShadowStamps shadows;
    RimmedDiscStamp discs;
    DiscBlender discBlender;
    ViewTransform transform;
    const FontAtlas* font = nullptr;
    bool shadow = false;
    bool straight = false;
    SDL_Surface* straightTarget = nullptr;  // the window's pixels, while straight
    ShadowStyle shadowStyle;
    std::vector<Vector2> points;  // scratch, in the canvas's units then pixels
};

}  // namespace tanks::frontend
