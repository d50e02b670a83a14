/*
 * Paints the active, visible items in two passes, first their shadows and then the items
 * themselves. DrawItems filters and places the items, and DrawItem picks the shape for each type.
 * Health boxes are drawn afresh because they turn with their object, while weapons and round
 * shadows go through the canvas's kept drawings. Sizes are in world units.
 */
#include "frontend/ItemPainter.h"

#include <array>
#include <cmath>

#include "arms/triggers/Trigger.h"
#include "frontend/Palette.h"
#include "platform/SceneObject.h"
#include "scene/BattleView.h"
#include "vocabulary/Config.h"

namespace tanks::frontend {
namespace {

constexpr float kDegrees = 3.14159265f / 180.0f;
constexpr float kTile = 0.62f;

Vector2 Along(float degrees, float d) {
    return {std::cos(degrees * kDegrees) * d, std::sin(degrees * kDegrees) * d};
}

// Two squares, the inner one 0.1 smaller, leave a rim 0.05 wide; two crossed bars on top make the
// white cross. All four share `turn`, so the box rotates as one piece.
void Health(Canvas& canvas, Vector2 p, float turn) {
    canvas.RoundedRect(p, {kTile, kTile}, 0.12f, turn, Shade(kHealthItem, 0.75f));
    canvas.RoundedRect(p, {kTile - 0.1f, kTile - 0.1f}, 0.09f, turn, kHealthItem);
    canvas.RotatedRect(p, {0.38f, 0.12f}, turn, {1.0f, 1.0f, 1.0f, 1.0f});
    canvas.RotatedRect(p, {0.12f, 0.38f}, turn, {1.0f, 1.0f, 1.0f, 1.0f});
}

// The backdrop shared by the weapon items: a disc of radius 0.31 with a ring over its outer 0.06.
// It must come first, since the weapon shapes are painted over it.
void WeaponBase(Canvas& canvas, Vector2 p, Color colour) {
    canvas.Circle(p, kTile * 0.5f, Shade(colour, 0.45f));
    canvas.Ring(p, kTile * 0.5f - 0.06f, kTile * 0.5f, colour);
}

void Shotgun(Canvas& canvas, Vector2 p) {
    WeaponBase(canvas, p, kShotgunItem);
    for (float dy : {-0.05f, 0.05f})
        canvas.Line(p + Vector2{-0.18f, dy}, p + Vector2{0.2f, dy}, 0.06f, kShotgunItem);
    canvas.RoundedRect(p + Vector2{-0.17f, -0.04f}, {0.1f, 0.2f}, 0.03f, -20.0f,
                       Shade(kShotgunItem, 0.8f));
}

void RocketLauncher(Canvas& canvas, Vector2 p) {
    WeaponBase(canvas, p, kRocketItem);
    canvas.RoundedRect(p, {0.36f, 0.14f}, 0.05f, 35.0f, kRocketItem);
    // The warhead's tip lies 0.26 along the 35 degree axis of the body. Its two base corners lie
    // 0.16 along, each 0.08 to one side, 125 degrees being the perpendicular.
    canvas.Polygon(std::array<Vector2, 3>{p + Along(35.0f, 0.26f),
                                          p + Along(35.0f, 0.16f) + Along(125.0f, 0.08f),
                                          p + Along(35.0f, 0.16f) - Along(125.0f, 0.08f)},
                   Tint(kRocketItem, 0.4f));
}

void RailGun(Canvas& canvas, Vector2 p) {
    WeaponBase(canvas, p, kRailItem);
    canvas.Line(p + Vector2{-0.22f, -0.06f}, p + Vector2{0.22f, 0.06f}, 0.05f, kRailItem);
    canvas.Line(p + Vector2{-0.2f, 0.02f}, p + Vector2{0.18f, 0.12f}, 0.025f,
                Tint(kRailItem, 0.5f));
    canvas.Line(p + Vector2{-0.18f, -0.14f}, p + Vector2{0.2f, -0.04f}, 0.025f,
                Tint(kRailItem, 0.5f));
}

// The weapon items do not turn: each is drawn once for the frames after (Canvas::BeginKept),
// and so is their round shadow. Kinds of kept drawing:
constexpr int kRoundShadow = 1;
// Starting at 2 keeps each weapon's kind apart from the round shadow's for item types of zero and
// up.
constexpr int kKeptWeapon = 2;  // plus the item type
// [Units: world units] How far a kept weapon reaches from its centre, and its shadow.
constexpr Vector2 kWeaponReach{kTile * 0.5f + 0.04f, kTile * 0.5f + 0.04f};
constexpr Vector2 kShadowReach{kTile * 0.5f + 0.3f, kTile * 0.5f + 0.3f};

// Returns the same colour that the weapon's own drawing passes to WeaponBase, so the two must be
// changed together.
Color RimOf(ItemType type) {
    switch (type) {
        case ItemType::Shotgun:
            return kShotgunItem;
        case ItemType::Rocket:
            return kRocketItem;
        default:
            return kRailItem;
    }
}

void DrawWeapon(Canvas& canvas, ItemType type, Vector2 p) {
    switch (type) {
        case ItemType::Shotgun:
            Shotgun(canvas, p);
            break;
        case ItemType::Rocket:
            RocketLauncher(canvas, p);
            break;
        default:
            RailGun(canvas, p);
            break;
    }
}

// Both passes call this with the same position. EndKept is called only where BeginKept returned
// true; on false the shape code is skipped as well, so the pair must stay inside the condition.
void DrawItem(const PaintContext& ctx, const SceneObject& object, Vector2 p, bool shadow) {
    Canvas& canvas = ctx.canvas;
    const auto type = static_cast<ItemType>(object.Variant());
    const bool weapon =
        type == ItemType::Shotgun || type == ItemType::Rocket || type == ItemType::RailGun;
    if (shadow) {
        if (type == ItemType::Health) {
            canvas.RoundedRect(p, {kTile, kTile}, 0.12f, object.WorldRotation(), {});
        } else if (canvas.BeginKept(kRoundShadow, p, kShadowReach, {})) {
            canvas.Circle(p, kTile * 0.5f, {});
            canvas.EndKept();
        }
        return;
    }
    if (type == ItemType::Health) {
        Health(canvas, p, object.WorldRotation());
    } else if (weapon) {
        if (canvas.BeginKept(kKeptWeapon + static_cast<int>(type), p, kWeaponReach, RimOf(type))) {
            DrawWeapon(canvas, type, p);
            canvas.EndKept();
        }
    } else {
        canvas.Circle(p, 0.2f, {1.0f, 1.0f, 1.0f, 0.8f});
    }
}

}  // namespace

void DrawItems(const PaintContext& ctx, const BattleView& view) {
    // All shadows go down before any item, so one item's shadow cannot darken a neighbour already
    // painted.
    for (bool shadow : {true, false}) {
        if (shadow)
            ctx.canvas.BeginShadow({{0.05f, -0.14f}, 0.16f, 0.38f, {0.02f, 0.03f, 0.02f, 1.0f}});
        for (const Trigger* item : view.Items()) {
            const SceneObject& object = item->Transform();
            if (!item->IsActive() || object.Tag() != RenderTag::Item || !object.ActiveInHierarchy())
                continue;
            const Vector2 base = object.WorldPosition();
            // Tested at the resting position, from which the bob strays by at most 0.035.
            if (!ctx.Visible(base, 1.0f))
                continue;
            // The position shifts the phase, so items in different places do not generally rise
            // and fall together. One swing takes about 2.4 seconds (2 pi / 2.6), and as both
            // passes read the same `realTime`, the shadow moves with its item.
            const float bob = 0.035f * std::sin(ctx.realTime * 2.6f + base.x * 0.7f + base.y);
            DrawItem(ctx, object, base + Vector2{0.0f, bob}, shadow);
        }
        if (shadow)
            ctx.canvas.EndShadow();
    }
}

}  // namespace tanks::frontend
