/*
 * Builds the tank from layered shapes, where a later one covers what lies beneath. DrawTank goes
 * from the shadow through tracks, hull, treads, deck plate and hit flash to the turret, so the
 * order of calls decides what shows. Hull parts use the hull's angle and turret parts the
 * turret's, so the two turn independently about one centre. DrawTankLabel takes no angle, so the
 * bar and name stay level.
 */
#include "frontend/TankPainter.h"

#include <algorithm>
#include <cmath>

#include "frontend/Palette.h"

namespace tanks::frontend {
namespace {

constexpr float kDegrees = 3.14159265f / 180.0f;
// These sizes depend on each other: a track spans 0.22 to 0.46 from the axis and the hull reaches
// 0.26, so they overlap by 0.04 and no gap shows between them.
constexpr float kTrackLength = 0.98f;
constexpr float kTrackWidth = 0.24f;
constexpr float kTrackOffset = 0.34f;  // from the hull's axis to a track's middle
constexpr float kHullLength = 0.84f;
constexpr float kHullWidth = 0.52f;
constexpr float kTurretRadius = 0.22f;
constexpr float kBarrelLength = 0.58f;
constexpr float kBarrelWidth = 0.11f;
constexpr float kTreadSpacing = 0.12f;

Vector2 Along(float degrees) {
    return {std::cos(degrees * kDegrees), std::sin(degrees * kDegrees)};
}

Vector2 Side(float degrees) {
    return Along(degrees + 90.0f);
}

void DrawBody(Canvas& canvas, Vector2 centre, const TankLook& look) {
    const Vector2 side = Side(look.hullDegrees);
    for (float s : {-1.0f, 1.0f}) {
        canvas.RoundedRect(centre + side * (kTrackOffset * s), {kTrackLength, kTrackWidth}, 0.07f,
                           look.hullDegrees, Shade(look.team, 0.38f));
    }
    canvas.RoundedRect(centre, {kHullLength, kHullWidth}, 0.12f, look.hullDegrees,
                       Shade(look.team, 0.82f));
}

void DrawTreads(Canvas& canvas, Vector2 centre, const TankLook& look) {
    const Vector2 along = Along(look.hullDegrees), side = Side(look.hullDegrees);
    const Color tread = Shade(look.team, 0.24f);
    // fmod keeps the sign of trackPhase, so the loop raises a negative remainder by one spacing to
    // start within the track. A phase of 0.30 leaves 0.06 and puts the first bar at -0.44 + 0.06 =
    // -0.38; a phase of -0.05 becomes 0.07 and puts it at -0.37.
    const float phase = std::fmod(look.trackPhase, kTreadSpacing);
    const float half = kTrackLength * 0.5f - 0.05f;
    for (float s : {-1.0f, 1.0f}) {
        const Vector2 track = centre + side * (kTrackOffset * s);
        for (float d = -half + (phase < 0 ? phase + kTreadSpacing : phase); d < half;
             d += kTreadSpacing) {
            canvas.Line(track + along * d - side * (kTrackWidth * 0.4f),
                        track + along * d + side * (kTrackWidth * 0.4f), 0.035f, tread);
        }
    }
}

void DrawTurret(Canvas& canvas, Vector2 centre, const TankLook& look) {
    const Vector2 aim = Along(look.turretDegrees);
    // The barrel starts at the centre and is drawn first, so the turret disc hides its root.
    canvas.Line(centre, centre + aim * kBarrelLength, kBarrelWidth, Shade(look.team, 0.5f));
    canvas.Line(centre + aim * (kBarrelLength - 0.1f), centre + aim * kBarrelLength,
                kBarrelWidth * 1.35f, Shade(look.team, 0.42f));
    canvas.Circle(centre, kTurretRadius, Shade(look.team, 0.62f));
    canvas.Circle(centre - aim * 0.02f, kTurretRadius * 0.78f, look.team);
    canvas.Circle(centre - aim * 0.05f + Vector2{-0.03f, 0.03f}, kTurretRadius * 0.36f,
                  Tint(look.team, 0.35f));
}

}  // namespace

void DrawTank(Canvas& canvas, Vector2 centre, const TankLook& look) {
    // Treads and deck plate are left out of the shadow pass because they lie inside the outline of
    // tracks and hull.
    canvas.BeginShadow({});
    DrawBody(canvas, centre, look);
    canvas.Circle(centre, kTurretRadius, look.team);
    canvas.Line(centre, centre + Along(look.turretDegrees) * kBarrelLength, kBarrelWidth,
                look.team);
    canvas.EndShadow();

    DrawBody(canvas, centre, look);
    DrawTreads(canvas, centre, look);
    // a lighter deck plate on the hull
    canvas.RoundedRect(centre - Along(look.hullDegrees) * 0.06f,
                       {kHullLength * 0.62f, kHullWidth * 0.7f}, 0.08f, look.hullDegrees,
                       Tint(Shade(look.team, 0.9f), 0.12f));
    // Comes before the turret, so the turret keeps its colours. A flash of 0.5 gives an alpha of
    // 0.4, and 0.8 is the most it reaches.
    if (look.flash > 0.0f) {
        canvas.RoundedRect(centre, {kTrackLength, kHullWidth + 2 * kTrackWidth}, 0.1f,
                           look.hullDegrees, {1.0f, 1.0f, 1.0f, std::min(look.flash, 1.0f) * 0.8f});
    }
    DrawTurret(canvas, centre, look);
}

void DrawTankLabel(Canvas& canvas, Vector2 centre, std::string_view name, float health,
                   float trailing, bool isPlayer, Color team) {
    constexpr float kBarWidth = 0.9f, kBarHeight = 0.09f, kBarAbove = 0.72f;
    const Vector2 barMin{centre.x - kBarWidth * 0.5f, centre.y + kBarAbove};
    const Color fill = isPlayer ? kPlayerHealth : Tint(team, 0.1f);
    health = std::clamp(health, 0.0f, 1.0f);
    // Needs the clamped health: with health 0.7 and trailing 0.4, trailing rises to 0.7 and the
    // fill covers it completely.
    trailing = std::clamp(std::max(trailing, health), 0.0f, 1.0f);
    canvas.RoundedRect(barMin + Vector2{kBarWidth, kBarHeight} * 0.5f,
                       {kBarWidth + 0.05f, kBarHeight + 0.05f}, 0.04f, 0.0f,
                       {0.03f, 0.04f, 0.03f, 0.72f});
    if (trailing > 0.0f)
        canvas.Rect(barMin, barMin + Vector2{kBarWidth * trailing, kBarHeight}, Tint(fill, 0.6f));
    if (health > 0.0f)
        canvas.Rect(barMin, barMin + Vector2{kBarWidth * health, kBarHeight}, fill);
    TextStyle style;
    style.height = 0.27f;
    style.align = TextAlign::Centre;
    style.baseline = TextBaseline::Bottom;
    style.outline = true;
    canvas.Text({centre.x, barMin.y + kBarHeight + 0.06f}, name, style);
}

}  // namespace tanks::frontend
