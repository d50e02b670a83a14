#include "frontend/menu/ShowcaseTank.h"

#include <algorithm>
#include <cmath>

#include "frontend/Palette.h"

namespace tanks::frontend {
namespace {

constexpr float kDegToRad = 0.017453292f;

// `local` turned by `degrees` (counter-clockwise as the pixels go) about the origin.
Vector2 Turn(Vector2 local, float degrees) {
    const float a = degrees * kDegToRad;
    const float c = std::cos(a), s = std::sin(a);
    return {local.x * c - local.y * s, local.x * s + local.y * c};
}

void Floor(Canvas& canvas, PixelSize screen, float cell) {
    canvas.Clear(kFloorColour);
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    const Color line = WithAlpha(kGridColour, 0.8f);
    for (float x = std::fmod(w * 0.5f, cell); x < w; x += cell)
        canvas.Rect({x, 0.0f}, {x + 1.0f, h}, line);
    for (float y = std::fmod(h * 0.5f, cell); y < h; y += cell)
        canvas.Rect({0.0f, y}, {w, y + 1.0f}, line);
}

// The tank in one colour: tracks and hull turned by `hull`, turret and barrel by `turret`.
void Tank(Canvas& canvas, Vector2 centre, float unit, float hull, float turret, Color team) {
    const Color track = Shade(team, 0.35f);
    for (const float side : {-1.0f, 1.0f}) {
        const Vector2 offset = Turn({side * 0.36f * unit, 0.0f}, hull);
        canvas.RoundedRect(centre + offset, {0.22f * unit, 1.0f * unit}, 0.06f * unit, hull, track);
    }
    canvas.RoundedRect(centre, {0.6f * unit, 0.86f * unit}, 0.12f * unit, hull, Shade(team, 0.8f));
    canvas.RoundedRect(centre, {0.46f * unit, 0.66f * unit}, 0.1f * unit, hull, team);
    const Vector2 muzzle = centre + Turn({0.0f, -0.72f * unit}, turret);
    canvas.Line(centre, muzzle, 0.1f * unit, Shade(team, 0.55f));
    canvas.Circle(centre, 0.24f * unit, Shade(team, 0.7f));
    canvas.Circle(centre, 0.17f * unit, Tint(team, 0.25f));
}

}  // namespace

void DrawShowcase(Canvas& canvas, PixelSize screen, float seconds) {
    const float h = static_cast<float>(screen.height);
    const float unit = h * 0.9f;  // the tank is about 1 unit across
    Floor(canvas, screen, unit * 0.5f);
    const Vector2 centre{static_cast<float>(screen.width) * 0.5f, h * 0.5f};
    const float hull = std::fmod(seconds * kShowcaseTurnRate, 360.0f);
    const float turret = hull - 25.0f * std::sin(seconds * 0.4f);
    ShadowStyle shadow;
    shadow.offset = {unit * 0.05f, unit * 0.07f};  // y points down in pixels
    shadow.softness = unit * 0.08f;
    canvas.BeginShadow(shadow);
    Tank(canvas, centre, unit, hull, turret, kBlueTeam);
    canvas.EndShadow();
    Tank(canvas, centre, unit, hull, turret, kBlueTeam);
    // The panels stand on a dark translucent backdrop.
    canvas.Rect({0.0f, 0.0f}, {static_cast<float>(screen.width), h}, {0.0f, 0.0f, 0.0f, 0.3f});
}

}  // namespace tanks::frontend
