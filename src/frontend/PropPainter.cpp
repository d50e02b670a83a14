/*
 * Paints the children of the scene's decoration object in two separate calls, one for puddles and
 * one for everything that stands up. A prop's variant picks its shape, its world position and
 * rotation place it, and the x part of its local scale is its size. The shape helpers take a `top`
 * flag: without it they draw the bare silhouette, which is what the shadow pass needs, and with it
 * they add the details. Colours go through ctx.Lit at the prop's centre, so one prop has one
 * brightness throughout. A scene with no decoration draws nothing.
 */
#include "frontend/PropPainter.h"

#include <array>
#include <cmath>

#include "frontend/Palette.h"
#include "scene/BattleView.h"
#include "space/map/MapScene.h"

namespace tanks::frontend {
namespace {

constexpr float kDegrees = 3.14159265f / 180.0f;
constexpr Color kRock = Color::FromBytes(0x7c, 0x79, 0x72);
constexpr Color kLeaf = Color::FromBytes(0x2e, 0x58, 0x30);
constexpr Color kBush = Color::FromBytes(0x3d, 0x6b, 0x38);
constexpr Color kCrate = Color::FromBytes(0x8c, 0x6b, 0x40);
constexpr Color kPuddle = Color::FromBytes(0x4a, 0x63, 0x72, 0xa0);
constexpr Color kLampPost = Color::FromBytes(0x33, 0x33, 0x36);
constexpr Color kBulb = Color::FromBytes(0xff, 0xe8, 0xb0);

// Rotates about the origin from the x axis towards the y axis: (1, 0) by 90 degrees becomes (0,
// 1). Offsets must be turned before the prop's position is added, or the prop would swing round
// the world's origin.
Vector2 Turn(Vector2 v, float degrees) {
    const float c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The outline is for a rock of size 1 about its own centre, so each corner is scaled, turned and
// then moved to `p`.
void Rock(const PaintContext& ctx, Vector2 p, float size, float turn, bool top) {
    static constexpr std::array<Vector2, 7> kOutline{{{0.5f, 0.05f},
                                                      {0.3f, 0.42f},
                                                      {-0.15f, 0.48f},
                                                      {-0.48f, 0.18f},
                                                      {-0.42f, -0.3f},
                                                      {-0.05f, -0.48f},
                                                      {0.38f, -0.33f}}};
    std::array<Vector2, 7> points{};
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = p + Turn(kOutline[i] * size, turn);
    ctx.canvas.Polygon(points, ctx.Lit(kRock, p));
    if (!top)
        return;
    // The lighter face is the same outline at 55%, shifted after the turn. The shift therefore
    // points the same way on each rock, whatever its rotation; at size 2 it is (-0.12, 0.14).
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = p + Turn(kOutline[i] * (size * 0.55f), turn) + Vector2{-0.06f, 0.07f} * size;
    ctx.canvas.Polygon(points, ctx.Lit(Tint(kRock, 0.18f), p));
}

// Takes no turn: the crown is round, and its two highlights are shifted in a fixed direction like
// the rock's lighter face.
void Tree(const PaintContext& ctx, Vector2 p, float size, bool top) {
    ctx.canvas.Circle(p, size * 0.5f, ctx.Lit(kLeaf, p));
    if (!top)
        return;
    ctx.canvas.Circle(p + Vector2{-0.08f, 0.09f} * size, size * 0.34f,
                      ctx.Lit(Tint(kLeaf, 0.12f), p));
    ctx.canvas.Circle(p + Vector2{-0.13f, 0.15f} * size, size * 0.15f,
                      ctx.Lit(Tint(kLeaf, 0.25f), p));
}

void Bush(const PaintContext& ctx, Vector2 p, float size, float turn, bool top) {
    static constexpr std::array<Vector2, 3> kBlobs{{{-0.18f, -0.1f}, {0.2f, -0.05f}, {0.0f, 0.2f}}};
    // Each blob gets its highlight before the next blob is drawn, so a later blob partly covers an
    // earlier highlight and the leaves seem to overlap.
    for (const Vector2& blob : kBlobs) {
        // The blob's place turns with the bush, but its highlight's shift does not.
        const Vector2 c = p + Turn(blob * size, turn);
        ctx.canvas.Circle(c, size * 0.3f, ctx.Lit(kBush, p));
        if (top)
            ctx.canvas.Circle(c + Vector2{-0.05f, 0.05f} * size, size * 0.14f,
                              ctx.Lit(Tint(kBush, 0.2f), p));
    }
}

void Crate(const PaintContext& ctx, Vector2 p, float size, float turn, bool top) {
    ctx.canvas.RoundedRect(p, {size * 0.9f, size * 0.9f}, size * 0.08f, turn, ctx.Lit(kCrate, p));
    if (!top)
        return;
    const Color plank = ctx.Lit(Shade(kCrate, 0.72f), p);
    // The two planks cross at right angles, each 45 degrees off the crate's own turn.
    ctx.canvas.RotatedRect(p, {size * 0.9f, size * 0.12f}, turn + 45.0f, plank);
    ctx.canvas.RotatedRect(p, {size * 0.9f, size * 0.12f}, turn - 45.0f, plank);
    const Color frame = ctx.Lit(Shade(kCrate, 0.8f), p);
    // The frame bars come last so that they overlap the plank ends. At size 1 a bar covers 0.32 to
    // 0.44 from the centre, just within the box's edge at 0.45.
    for (float s : {-1.0f, 1.0f}) {
        ctx.canvas.RotatedRect(p + Turn({0.0f, s * size * 0.38f}, turn),
                               {size * 0.9f, size * 0.12f}, turn, frame);
    }
}

void Lamp(const PaintContext& ctx, Vector2 p, float size, bool top) {
    ctx.canvas.Circle(p, size * 0.22f, ctx.Lit(kLampPost, p));
    // The bulb skips ctx.Lit, so it keeps its colour however dark the place is.
    if (top)
        ctx.canvas.Circle(p, size * 0.12f, kBulb);
}

void Standing(const PaintContext& ctx, const SceneObject& prop, bool top) {
    const Vector2 p = prop.WorldPosition();
    const float size = prop.LocalScale().x;
    // The shadow and the body pass share this test, so a prop is left out of both or neither.
    if (!ctx.Visible(p, size))
        return;
    const float turn = prop.WorldRotation();
    switch (static_cast<PropKind>(prop.Variant())) {
        case PropKind::Rock:
            Rock(ctx, p, size, turn, top);
            break;
        case PropKind::Tree:
            Tree(ctx, p, size, top);
            break;
        case PropKind::Bush:
            Bush(ctx, p, size, turn, top);
            break;
        case PropKind::Crate:
            Crate(ctx, p, size, turn, top);
            break;
        case PropKind::Lamp:
            Lamp(ctx, p, size, top);
            break;
        // Puddles cast no shadow and belong to DrawFlatProps, so both passes ignore them here.
        case PropKind::Puddle:
            break;
    }
}

}  // namespace

void DrawFlatProps(const PaintContext& ctx, const BattleView& view) {
    const SceneObject* props = view.Scene().decoration;
    if (props == nullptr)
        return;
    for (const auto& prop : props->Children()) {
        if (static_cast<PropKind>(prop->Variant()) != PropKind::Puddle ||
            !prop->ActiveInHierarchy())
            continue;
        const Vector2 p = prop->WorldPosition();
        const float size = prop->LocalScale().x;
        if (!ctx.Visible(p, size))
            continue;
        // Half the puddle's length axis, turned with the prop. At size 1 and no turn the circles
        // sit at x = -0.22, 0.22 and 0, and together reach from -0.52 to 0.48, well within the
        // visibility margin of 1.
        const Vector2 along = Turn({size * 0.22f, 0.0f}, prop->WorldRotation());
        const Color water = ctx.Lit(kPuddle, p);
        ctx.canvas.Circle(p - along, size * 0.3f, water);
        ctx.canvas.Circle(p + along, size * 0.26f, water);
        ctx.canvas.Circle(p, size * 0.32f, water);
    }
}

void DrawStandingProps(const PaintContext& ctx, const BattleView& view) {
    const SceneObject* props = view.Scene().decoration;
    if (props == nullptr)
        return;
    // All silhouettes go into the shadow before any body is drawn; done prop by prop, one prop's
    // shadow would fall over a neighbour already painted.
    ctx.canvas.BeginShadow({});
    for (const auto& prop : props->Children()) {
        if (prop->ActiveInHierarchy())
            Standing(ctx, *prop, false);
    }
    ctx.canvas.EndShadow();
    // Bodies follow in child order, so where two props overlap the later child is on top.
    for (const auto& prop : props->Children()) {
        if (prop->ActiveInHierarchy())
            Standing(ctx, *prop, true);
    }
}

}  // namespace tanks::frontend
