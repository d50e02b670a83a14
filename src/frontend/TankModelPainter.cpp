/*
 * Paints the shown tanks of a battle view in two passes, all the shadows and then all the bodies,
 * so one tank's shadow does not darken another tank. Each hull or turret mesh becomes a Pose, and
 * its parts are placed by stepping forward and sideways from there in world units. Later parts
 * cover earlier ones, so the order of the canvas calls is part of the picture. Nothing is kept
 * between frames; even the treads' movement is worked out from the tank's position.
 */
#include "frontend/TankModelPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "agent/Tank.h"
#include "arms/weapons/Weapon.h"
#include "arms/weapons/WeaponSystem.h"
#include "frontend/Palette.h"
#include "platform/SceneObject.h"
#include "scene/BattleView.h"

namespace tanks::frontend {
namespace {

constexpr float kDegrees = 3.14159265f / 180.0f;

// Where a mesh is and which way it points (counter-clockwise from +x, the canvas's way).
struct Pose {
    Vector2 centre;
    float degrees = 0.0f;
    // A step of `d` forward, or backward when negative. At 90 degrees, facing up the map, Along(1)
    // is (0, 1).
    Vector2 Along(float d) const {
        return {std::cos(degrees * kDegrees) * d, std::sin(degrees * kDegrees) * d};
    }
    // A step of `d` to the left of forward, a quarter turn counter-clockwise: at 90 degrees
    // Side(1) is (-1, 0).
    Vector2 Side(float d) const {
        return {-std::sin(degrees * kDegrees) * d, std::cos(degrees * kDegrees) * d};
    }
};

Pose PoseOf(const SceneObject& mesh) {
    // A model's forward is its local +y; rotation 0 faces up the map.
    return {mesh.WorldPosition(), mesh.WorldRotation() + 90.0f};
}

// Sizes in world units: lengths run along the tank's forward, widths across it. `trackOffset` is
// from the tank's middle line to the middle of a track.
struct HullShape {
    float trackLength, trackWidth, trackOffset, hullLength, hullWidth, corner;
};

// Indexed by the mesh's variant. Hull also adds details for variants 1 and 2 by number, so
// reordering the rows would put them on the wrong hulls.
constexpr std::array<HullShape, kHullShapes> kHulls{{
    {0.98f, 0.24f, 0.34f, 0.84f, 0.52f, 0.12f},  // standard
    {1.04f, 0.2f, 0.3f, 0.96f, 0.44f, 0.08f},    // long and narrow
    {0.88f, 0.26f, 0.38f, 0.8f, 0.62f, 0.06f},   // wide and boxy
    {0.94f, 0.22f, 0.35f, 0.78f, 0.56f, 0.24f},  // rounded
}};

constexpr float kTrackCorner = 0.06f;

// Whether the hull covers the straight inner side of each track but for a sliver at its
// ends (at most kBare long), so that side needs no soft edge.
bool HullCoversTrackSides(const HullShape& h) {
    // The standard hull has its track side at 0.22, which is 0.08 into the corner, so it reaches
    // 0.30 + 0.089 = 0.389. The straight side ends at 0.43, leaving 0.041 bare, so it counts as
    // covered. The rounded hull reaches 0.283 of 0.41, leaving 0.127, so its tracks keep their
    // soft inner edges.
    constexpr float kBare = 0.05f;  // [Units: world units] two pixels at the usual zoom
    const float inner = h.trackOffset - h.trackWidth * 0.5f;  // the side, from the middle
    const float halfWidth = h.hullWidth * 0.5f;
    if (inner >= halfWidth)
        return false;
    // How far along the side the hull reaches, its rounded corners cutting it short.
    const float intoCorner = std::max(inner - (halfWidth - h.corner), 0.0f);
    const float reach = h.hullLength * 0.5f - h.corner +
                        std::sqrt(std::max(h.corner * h.corner - intoCorner * intoCorner, 0.0f));
    // The track's own rounded corner is taken off first, as only the straight part of the side
    // matters. A negative result means the hull reaches beyond it.
    return h.trackLength * 0.5f - kTrackCorner - reach <= kBare;
}

void Hull(const PaintContext& ctx, const Pose& pose, int variant, Color team, float flash,
          bool shadow) {
    // A variant out of range takes the nearest row instead of reading outside the table.
    const HullShape& h = kHulls[static_cast<std::size_t>(std::clamp(variant, 0, kHullShapes - 1))];
    Canvas& canvas = ctx.canvas;
    if (shadow) {  // one shape for the tracks and the hull: blurred, they read as one
        canvas.RecurringRoundedRect(pose.centre,
                                    {h.trackLength, 2.0f * h.trackOffset + h.trackWidth}, 0.08f,
                                    pose.degrees, team);
        return;
    }
    const bool covered = HullCoversTrackSides(h);
    for (float s : {-1.0f, 1.0f}) {
        // The inner side faces the hull: for the track on the left (s > 0) that is the rectangle's
        // -y side, for the right one its +y side.
        const RectSide inner = !covered ? RectSide::None
                               : s > 0  ? RectSide::MinusY
                                        : RectSide::PlusY;
        canvas.RoundedRect(pose.centre + pose.Side(h.trackOffset * s),
                           {h.trackLength, h.trackWidth}, kTrackCorner, pose.degrees,
                           Shade(team, 0.36f), inner);
    }
    canvas.RoundedRect(pose.centre, {h.hullLength, h.hullWidth}, h.corner, pose.degrees,
                       Shade(team, 0.8f));
    // treads: short bars that move as the tank drives
    const float spacing = 0.12f;
    // How far the tank has come along its own forward, within one spacing. At 0.5 it is 0.02, so
    // the bars shift 0.02 forward; after a full 0.12 the pattern repeats, so the wrap does not
    // show.
    const float phase = std::fmod(Vector2::Dot(pose.centre, pose.Along(1.0f)), spacing);
    const float half = h.trackLength * 0.5f - 0.05f;
    const Color tread = Shade(team, 0.22f);
    for (float s : {-1.0f, 1.0f}) {
        const Vector2 track = pose.centre + pose.Side(h.trackOffset * s);
        // fmod keeps the sign, so a negative phase is lifted by one spacing: -0.02 becomes 0.10.
        // Otherwise the first bar would start before -half, beyond the end kept free.
        for (float d = -half + (phase < 0.0f ? phase + spacing : phase); d < half; d += spacing) {
            canvas.Mark(track + pose.Along(d) - pose.Side(h.trackWidth * 0.38f),
                        track + pose.Along(d) + pose.Side(h.trackWidth * 0.38f), 0.035f, tread);
        }
    }
    canvas.Inlay(pose.centre - pose.Along(0.05f), {h.hullLength * 0.62f, h.hullWidth * 0.7f},
                 h.corner * 0.7f, pose.degrees, Tint(Shade(team, 0.9f), 0.1f));
    if (variant == 1) {  // a glacis plate at the front
        canvas.RoundedRect(pose.centre + pose.Along(h.hullLength * 0.38f),
                           {0.08f, h.hullWidth * 0.8f}, 0.03f, pose.degrees, Shade(team, 0.6f));
    } else if (variant == 2) {  // engine grille at the back
        for (float d : {-0.06f, 0.0f, 0.06f})
            canvas.RotatedRect(pose.centre - pose.Along(h.hullLength * 0.36f) + pose.Side(d),
                               {0.1f, 0.025f}, pose.degrees, Shade(team, 0.5f));
    }
    // A white veil over everything drawn so far, wide enough to cover the tracks of each hull in
    // the table. Its alpha stops at 0.85, so the tank shows through even at full flash.
    if (flash > 0.0f) {
        canvas.RoundedRect(pose.centre, {h.trackLength, h.hullWidth + 2.0f * h.trackWidth}, 0.1f,
                           pose.degrees, {1.0f, 1.0f, 1.0f, std::min(flash, 1.0f) * 0.85f});
    }
}

// Every barrel is measured from the turret's centre, so its inner end lies under the turret, which
// is drawn afterwards. A weapon without a case of its own gets the plain tube.
void Barrel(const PaintContext& ctx, const Pose& pose, ItemType weapon, Color team) {
    Canvas& canvas = ctx.canvas;
    const Vector2 c = pose.centre;
    const Color metal = Shade(team, 0.48f), tip = Shade(team, 0.38f);
    switch (weapon) {
        case ItemType::Shotgun:
            for (float s : {-0.045f, 0.045f})
                canvas.Line(c + pose.Side(s), c + pose.Side(s) + pose.Along(0.46f), 0.075f, metal);
            canvas.Line(c + pose.Along(0.38f), c + pose.Along(0.46f), 0.2f, tip);
            break;
        case ItemType::Rocket:
            canvas.RoundedRect(c + pose.Along(0.28f), {0.44f, 0.24f}, 0.04f, pose.degrees, metal);
            for (float s : {-0.06f, 0.06f})
                canvas.Circle(c + pose.Along(0.48f) + pose.Side(s), 0.045f, Shade(team, 0.2f));
            break;
        case ItemType::RailGun:
            canvas.Line(c, c + pose.Along(0.72f), 0.06f, metal);
            for (float s : {-0.055f, 0.055f})
                canvas.Line(c + pose.Side(s) + pose.Along(0.15f),
                            c + pose.Side(s) + pose.Along(0.64f), 0.025f, tip);
            // The muzzle light has a fixed colour, while the rest of the barrel is shaded from the
            // team's.
            canvas.Circle(c + pose.Along(0.72f), 0.04f, Color::FromBytes(0x7f, 0xf6, 0xff));
            break;
        default:
            canvas.Line(c, c + pose.Along(0.58f), 0.11f, metal);
            canvas.Line(c + pose.Along(0.48f), c + pose.Along(0.58f), 0.15f, tip);
            break;
    }
}

void Turret(const PaintContext& ctx, const Pose& pose, int variant, Color team, float flash,
            ItemType weapon, bool shadow) {
    Canvas& canvas = ctx.canvas;
    if (shadow) {  // the turret's own shadow falls within the hull's
        // A bar from the centre to 0.55 ahead stands for the barrel whatever the weapon, so
        // `weapon` and `variant` play no part in the shadow.
        canvas.RecurringRoundedRect(pose.centre + pose.Along(0.275f), {0.55f, 0.11f}, 0.0f,
                                    pose.degrees, team);
        return;
    }
    Barrel(ctx, pose, weapon, team);
    const Color rim = Shade(team, 0.6f), top = team, shine = Tint(team, 0.35f);
    const Vector2 c = pose.centre;
    switch (std::clamp(variant, 0, kTurretShapes - 1)) {
        case 1:
            canvas.RoundedRect(c, {0.44f, 0.4f}, 0.1f, pose.degrees, rim);
            canvas.RoundedRect(c - pose.Along(0.02f), {0.34f, 0.3f}, 0.07f, pose.degrees, top);
            break;
        case 2: {
            std::array<Vector2, 6> hex{};
            // Corners lie 60 degrees apart starting from forward, so one corner points along the
            // barrel.
            for (std::size_t i = 0; i < hex.size(); ++i) {
                const float a = (pose.degrees + 60.0f * static_cast<float>(i)) * kDegrees;
                hex[i] = c + Vector2{std::cos(a), std::sin(a)} * 0.25f;
            }
            canvas.Polygon(hex, rim);
            canvas.Circle(c, 0.17f, top);
            break;
        }
        // Two rims 0.12 apart merge into one long shape, with the top on the rear one.
        case 3:
            canvas.Circle(c - pose.Along(0.06f), 0.23f, rim);
            canvas.Circle(c + pose.Along(0.06f), 0.17f, rim);
            canvas.Circle(c - pose.Along(0.06f), 0.17f, top);
            break;
        default:
            canvas.Circle(c, 0.22f, rim);
            canvas.Circle(c - pose.Along(0.02f), 0.17f, top);
            break;
    }
    // The last offset is not turned with the pose, so the shine leans up and to the left on the
    // map however the turret points.
    canvas.Circle(c - pose.Along(0.05f) + Vector2{-0.03f, 0.03f}, 0.075f, shine);
    if (flash > 0.0f)
        canvas.Circle(c, 0.24f, {1.0f, 1.0f, 1.0f, std::min(flash, 1.0f) * 0.85f});
}

ItemType WeaponOf(const Tank& tank) {
    const Weapon* weapon = tank.GetWeaponSystem().CurrentWeapon();
    // With no weapon in hand the tank still gets a barrel, the plain one, as Blaster has no case
    // in Barrel.
    return weapon != nullptr ? weapon->Type() : ItemType::Blaster;
}

void DrawTank(const PaintContext& ctx, const Tank& tank, bool shadow) {
    const Color team = ctx.Lit(tank.Root().GetColor(), tank.Pos());
    // Hulls and turrets take a loop each, so turrets end up on top whatever order the tank lists
    // its meshes in.
    for (const SceneObject* mesh : tank.Renderers()) {
        if (mesh->Tag() == RenderTag::Hull && mesh->ActiveInHierarchy())
            Hull(ctx, PoseOf(*mesh), mesh->Variant(), team, mesh->Rim(), shadow);
    }
    for (const SceneObject* mesh : tank.Renderers()) {
        if (mesh->Tag() == RenderTag::Turret && mesh->ActiveInHierarchy())
            Turret(ctx, PoseOf(*mesh), mesh->Variant(), team, mesh->Rim(), WeaponOf(tank), shadow);
    }
}

}  // namespace

bool IsTankShown(const Tank& tank) {
    // The view is tested for null before it is asked whether it is active, so a tank without one
    // counts as not shown.
    return tank.IsAlive() && tank.View() != nullptr && tank.View()->ActiveInHierarchy();
}

void DrawTanks(const PaintContext& ctx, const BattleView& view) {
    ctx.canvas.BeginShadow({});
    for (const Tank* tank : view.Tanks()) {
        // The margin of 1 keeps a tank whose centre is just out of sight but whose hull or barrel
        // still reaches in. Both passes use the same test, so a body and its shadow appear
        // together.
        if (IsTankShown(*tank) && ctx.Visible(tank->Pos(), 1.0f))
            DrawTank(ctx, *tank, true);
    }
    ctx.canvas.EndShadow();
    ctx.canvas.BeginStraight();
    for (const Tank* tank : view.Tanks()) {
        if (IsTankShown(*tank) && ctx.Visible(tank->Pos(), 1.0f))
            DrawTank(ctx, *tank, false);
    }
    ctx.canvas.EndStraight();
}

}  // namespace tanks::frontend
