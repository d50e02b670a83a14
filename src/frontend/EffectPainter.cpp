/*
 * Draws each live effect of the battle view as circles, lines and rings whose size and alpha
 * follow from its age alone, so nothing is remembered between frames. DrawEffects skips what is
 * inactive or out of sight, works out the age and its share of the whole life, and picks a painter
 * by the object's tag. Shapes drawn later lie over earlier ones, so each painter goes from smoke
 * to the bright core.
 */
#include "frontend/EffectPainter.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "arms/pools/EffectObject.h"
#include "frontend/Palette.h"
#include "platform/SceneObject.h"
#include "scene/BattleView.h"

namespace tanks::frontend {
namespace {

constexpr float kTau = 6.2831853f;

// Blends each channel from orange at t = 0 to red at t = 1.
Color Fire(float t, float alpha) {
    const Color c{kFireOrange.r + (kFireRed.r - kFireOrange.r) * t,
                  kFireOrange.g + (kFireRed.g - kFireOrange.g) * t,
                  kFireOrange.b + (kFireRed.b - kFireOrange.b) * t, 1.0f};
    return WithAlpha(c, alpha);
}

// Timed by age and not by the share of life, so a longer MaxTime does not stretch the flash. From
// an age of 0.5 on nothing is drawn.
void MuzzleFlash(Canvas& canvas, Vector2 p, Vector2 out, float age) {
    constexpr float kFlash = 0.12f;
    if (age < kFlash) {
        const float k = 1.0f - age / kFlash;
        canvas.Circle(p + out * 0.08f, 0.26f * k + 0.06f, WithAlpha(kMuzzleFlash, 0.35f * k));
        canvas.Line(p, p + out * (0.38f * k + 0.1f), 0.16f * k + 0.04f, WithAlpha(kMuzzleFlash, k));
        canvas.Circle(p, 0.1f * k + 0.03f, WithAlpha(Tint(kMuzzleFlash, 0.6f), k));
    } else if (age < 0.5f) {
        // Runs from 0 to 1 between ages 0.12 and 0.5: at 0.31 it is 0.5, a puff of radius 0.15 and
        // alpha 0.11.
        const float k = (age - kFlash) / (0.5f - kFlash);
        canvas.Circle(p + out * (0.1f + 0.25f * k), 0.08f + 0.14f * k,
                      {0.7f, 0.7f, 0.68f, 0.22f * (1.0f - k)});
    }
}

// t is the share of the explosion gone, 0 to 1; size scales all the radii and seed turns the ring
// of blobs.
void Explosion(Canvas& canvas, Vector2 p, float t, float size, float seed) {
    // Halfway through, the growth has already reached 0.75.
    const float grow = 1.0f - (1.0f - t) * (1.0f - t);  // fast, then slowing
    const float fade = 1.0f - t;
    canvas.Circle(p, size * (0.5f + 0.8f * grow), {0.1f, 0.08f, 0.07f, 0.25f * fade});
    constexpr int kBlobs = 5;
    for (int i = 0; i < kBlobs; ++i) {
        const float a = seed + kTau * static_cast<float>(i) / kBlobs;
        const Vector2 at = p + Vector2{std::cos(a), std::sin(a)} * (size * 0.4f * grow);
        canvas.Circle(at, size * (0.3f + 0.25f * grow), Fire(t, 0.75f * fade));
    }
    // Only 0.6 of the way to red at the end, so the core stays more orange than the blobs around
    // it.
    canvas.Circle(p, size * (0.35f + 0.3f * grow), Fire(t * 0.6f, 0.9f * fade));
    if (t < 0.35f)
        canvas.Circle(p, size * 0.3f * (1.0f - t / 0.35f), WithAlpha(kMuzzleFlash, 0.9f));
}

void BigExplosion(Canvas& canvas, Vector2 p, float t) {
    const float fade = 1.0f - t;
    // The ring's outer radius goes from 0.6 to 3.2, inside the 3.5 that DrawEffects passes to
    // Visible; a larger wave needs a larger margin there.
    const float wave = 0.6f + 2.6f * std::sqrt(t);
    canvas.Ring(p, wave - 0.12f * fade - 0.02f, wave,
                WithAlpha(Tint(kFireOrange, 0.4f), 0.6f * fade));
    // A seed from the position keeps the blobs at the same angles from frame to frame while
    // turning them differently from place to place.
    Explosion(canvas, p, t, 1.25f, p.x * 3.1f);
    for (int i = 0; i < 8; ++i) {  // sparks flung out
        const float a = p.y * 1.7f + kTau * static_cast<float>(i) / 8.0f;
        const Vector2 dir{std::cos(a), std::sin(a)};
        const float d = 0.5f + 2.2f * std::sqrt(t);
        canvas.Line(p + dir * d, p + dir * (d + 0.22f * fade), 0.05f,
                    WithAlpha(kMuzzleFlash, fade));
    }
}

}  // namespace

void DrawEffects(const PaintContext& ctx, const BattleView& view) {
    // Many small shapes: written straight into the window where they can be.
    ctx.canvas.BeginStraight();
    for (const EffectObject* effect : view.Effects()) {
        const SceneObject& object = effect->Object();
        // A MaxTime of zero must not reach the division below.
        if (!object.ActiveInHierarchy() || effect->MaxTime() <= 0.0f)
            continue;
        const Vector2 p = object.WorldPosition();
        if (!ctx.Visible(p, 3.5f))
            continue;
        // CurrentTime is taken as the time left, so the age grows as it falls.
        const float age = effect->MaxTime() - effect->CurrentTime();
        const float t = std::clamp(age / effect->MaxTime(), 0.0f, 1.0f);
        switch (object.Tag()) {
            case RenderTag::FiredExplosion: {
                const SceneObject* tank = object.Parent();
                // The flash points away from the parent's centre, or straight up without a parent.
                const Vector2 out = tank != nullptr ? (p - tank->WorldPosition()).Normalized()
                                                    : Vector2{0.0f, 1.0f};
                MuzzleFlash(ctx.canvas, p, out, age);
                break;
            }
            case RenderTag::SmallExplosion:
                // Over after 0.6 of the effect's life: t = 0.3 is drawn as halfway.
                if (t < 0.6f)
                    Explosion(ctx.canvas, p, t / 0.6f, 0.32f, p.x * 5.3f + p.y);
                break;
            case RenderTag::BigExplosion:
                BigExplosion(ctx.canvas, p, t);
                break;
            default:
                break;
        }
    }
    // The loop passes over effects with continue and not return, so that this call is reached for
    // each BeginStraight.
    ctx.canvas.EndStraight();
}

}  // namespace tanks::frontend
