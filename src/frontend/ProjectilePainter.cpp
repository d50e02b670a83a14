/*
 * Paints the battle's projectiles in one pass and the slug lines in a second, so the lines lie
 * over the other shots. Each projectile's render tag picks a helper, which builds the shot from a
 * few overlapping shapes laid from back to front. The slug lines come from their own store, with
 * an age for each, and are not tested for visibility here. Both passes run between BeginStraight
 * and EndStraight on the one canvas.
 */
#include "frontend/ProjectilePainter.h"

#include <algorithm>
#include <cmath>

#include "arms/projectiles/Rocket.h"
#include "frontend/Palette.h"
#include "frontend/SlugTrails.h"
#include "platform/SceneObject.h"
#include "scene/BattleView.h"

namespace tanks::frontend {
namespace {

constexpr Color kBolt = Color::FromBytes(0x9c, 0xe4, 0xff);
constexpr Color kPellet = Color::FromBytes(0xff, 0xc8, 0x6a);
constexpr Color kSmoke{0.75f, 0.74f, 0.72f, 1.0f};
constexpr Color kSlug = Color::FromBytes(0xb8, 0xfc, 0xff);

// A wide faint glow goes down first, then the tail behind the shot, then the small core, which
// would be dimmed if the glow covered it.
void Bolt(Canvas& canvas, Vector2 p, Vector2 heading) {
    canvas.Circle(p, 0.2f, WithAlpha(kBolt, 0.22f));
    canvas.Line(p - heading * 0.28f, p, 0.1f, WithAlpha(kBolt, 0.6f));
    canvas.Circle(p, 0.09f, Tint(kBolt, 0.6f));
}

void Pellet(Canvas& canvas, Vector2 p, Vector2 heading) {
    canvas.Line(p - heading * 0.16f, p, 0.05f, WithAlpha(kPellet, 0.5f));
    canvas.Circle(p, 0.055f, Tint(kPellet, 0.4f));
}

void RocketBody(Canvas& canvas, const Rocket& rocket) {
    const Vector2 p = rocket.Pos(), heading = rocket.Heading();
    const float flown = (p - rocket.Origin()).Length();
    // The trail grows with the distance flown and stops at 1.8: after 0.7 the seven puffs sit 0.1
    // apart, and from 1.8 on about 0.26.
    const float trail = std::min(flown, 1.8f);
    constexpr int kPuffs = 7;
    // Runs from the tail forward, so the denser puffs near the rocket lie over the older ones.
    for (int i = kPuffs; i >= 1; --i) {
        const float f = static_cast<float>(i) / kPuffs;
        const Vector2 at = p - heading * (0.18f + trail * f);
        if (trail * f > flown)
            continue;
        // Puffs widen and thin out with distance: the last (f = 1) has radius 0.16 and alpha 0.04,
        // the nearest (f = 1/7) about 0.07 and 0.31.
        canvas.Circle(at, 0.06f + 0.1f * f, WithAlpha(kSmoke, 0.32f * (1.0f - f) + 0.04f));
    }
    // The rectangles take their turn in degrees, hence the factor 180 / pi; a heading of (0, 1)
    // gives 90.
    const float degrees = std::atan2(heading.y, heading.x) * 57.29578f;
    canvas.Circle(p - heading * 0.2f, 0.09f, WithAlpha(kFireOrange, 0.85f));
    canvas.RoundedRect(p, {0.34f, 0.11f}, 0.05f, degrees, Color::FromBytes(0xe8, 0xe4, 0xd8));
    canvas.RoundedRect(p + heading * 0.12f, {0.1f, 0.11f}, 0.05f, degrees, kRocketItem);
    const Vector2 side{-heading.y, heading.x};
    for (float s : {-1.0f, 1.0f})
        canvas.Line(p - heading * 0.14f, p - heading * 0.2f + side * (0.1f * s), 0.04f,
                    Color::FromBytes(0x9a, 0x3a, 0x2a));
}

void Blast(Canvas& canvas, const Rocket& rocket) {
    const float radius = rocket.CurrentBlastRadius();
    if (radius <= 0.0f)
        return;
    // Progress of the blast, from 0 to 1 at the largest radius. Halfway, the disc's alpha is 0.07,
    // the band 0.245 wide and the ring's alpha 0.475; at the end the disc is gone and the ring is
    // left at 0.1.
    const float t = std::clamp(radius / Rocket::MaxBlastRadius, 0.0f, 1.0f);
    const Vector2 p = rocket.Pos();
    canvas.Circle(p, radius, WithAlpha(kFireOrange, 0.14f * (1.0f - t)));
    const float band = 0.12f + 0.25f * (1.0f - t);
    // A young blast can be smaller than its band, so the inner radius stops at 0 and the ring is
    // then a full disc.
    canvas.Ring(p, std::max(radius - band, 0.0f), radius,
                WithAlpha(Tint(kFireOrange, 0.3f), 0.75f * (1.0f - t) + 0.1f));
}

}  // namespace

void DrawProjectiles(const PaintContext& ctx, const BattleView& view, const SlugTrails& slugs) {
    Canvas& canvas = ctx.canvas;
    // Many small shapes: written straight into the window where they can be.
    canvas.BeginStraight();
    for (const Projectile* projectile : view.Projectiles()) {
        const SceneObject& object = projectile->Object();
        const Vector2 p = projectile->Pos();
        // The largest blast radius serves as the margin for all shots, so a blast centred outside
        // the view still shows its edge.
        if (!ctx.Visible(p, Rocket::MaxBlastRadius))
            continue;
        switch (object.Tag()) {
            case RenderTag::Bolt:
                if (!projectile->IsDead())
                    Bolt(canvas, p, projectile->Heading());
                break;
            case RenderTag::Pellet:
                if (!projectile->IsDead())
                    Pellet(canvas, p, projectile->Heading());
                break;
            case RenderTag::Rocket: {
                // The cast is unchecked and relies on this tag being carried by Rocket objects
                // alone.
                const auto& rocket = static_cast<const Rocket&>(*projectile);
                // Impact is tested before death, so the blast is drawn whether or not the rocket
                // already counts as dead.
                if (rocket.HasImpacted())
                    Blast(canvas, rocket);
                else if (!rocket.IsDead())
                    RocketBody(canvas, rocket);
                break;
            }
            default:
                break;
        }
    }
    for (std::size_t i = 0; i < slugs.Count(); ++i) {
        const SlugLine& line = slugs.Line(i);
        // Falls from 1 to 0 as the age reaches kFadeTime. Halfway, the glow is 0.14 wide with
        // alpha 0.125, while the core keeps its width of 0.05 and has alpha 0.5.
        const float fade = 1.0f - line.age / SlugTrails::kFadeTime;
        canvas.LongLine(line.from, line.to, 0.2f * fade + 0.04f, WithAlpha(kSlug, 0.25f * fade));
        canvas.LongLine(line.from, line.to, 0.05f, WithAlpha(Tint(kSlug, 0.6f), fade));
    }
    canvas.EndStraight();
}

}  // namespace tanks::frontend
