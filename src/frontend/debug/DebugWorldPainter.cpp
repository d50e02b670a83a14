/*
 * Draws what one tank's MindView holds as lines, rings and short labels in world units.
 * DrawMindInWorld turns the zoom into a Pen, then calls one painter for each category shown. A
 * later painter covers an earlier one, so the aim lies on top and the view cone at the bottom. The
 * painters read the mind without changing it and keep nothing between calls.
 */
#include "frontend/debug/DebugWorldPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "brain/MindView.h"
#include "frontend/Canvas.h"
#include "frontend/Palette.h"
#include "frontend/debug/DebugPalette.h"

namespace tanks::frontend {
namespace {

constexpr float kPi = 3.14159265f;
constexpr int kCurveSteps = 12;
constexpr float kRecordRadius = 0.62f;  // [Units: world units]
constexpr float kTextHeight = 0.3f;     // [Units: world units]
constexpr float kRecentAim = 1.0f;      // [Units: seconds] an older aim is not drawn

// Sizes in pixels, turned into world units for the canvas.
struct Pen {
    // World units covered by one pixel: at 40 pixels per unit it is 0.025, so Px(4) gives a width
    // of 0.1 units.
    float perPixel;
    float Px(float pixels) const { return pixels * perPixel; }
};

// Rotates by the usual matrix, from +x towards +y for a positive angle: {0, 1} turned by a quarter
// circle becomes {-1, 0}. The length is kept.
Vector2 Turned(Vector2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Quadratic curve from p[0] to p[2], pulled towards p[1]. The weights add up to 1: at t = 0.5 they
// are 0.25, 0.5 and 0.25.
Vector2 Bezier(const std::array<Vector2, 3>& p, float t) {
    const float u = 1.0f - t;
    return p[0] * (u * u) + p[1] * (2.0f * u * t) + p[2] * (t * t);
}

// A ring of `dashes` dashes, each `fill` of its share of the circle long.
void DashedCircle(Canvas& canvas, Vector2 centre, float radius, float width, Color colour,
                  int dashes, float fill) {
    // With 48 dashes a share is 7.5 degrees; a fill of 0.55 draws about 4.1 of them and leaves the
    // rest as the gap. A dash is a straight chord, so few dashes would look angular.
    const float share = 2.0f * kPi / static_cast<float>(dashes);
    for (int i = 0; i < dashes; ++i) {
        const float a = share * static_cast<float>(i);
        const float b = a + share * fill;
        const Vector2 from = centre + Vector2{std::cos(a), std::sin(a)} * radius;
        const Vector2 to = centre + Vector2{std::cos(b), std::sin(b)} * radius;
        canvas.Line(from, to, width, colour);
    }
}

void DrawRoute(Canvas& canvas, const MindView& mind, const Pen& pen) {
    for (std::size_t i = 0; i < mind.segments.size(); ++i) {
        const MindView::Segment& seg = mind.segments[i];
        // The index counts only while the tank moves, so a stopped tank has no highlighted run.
        const bool current = mind.moving && static_cast<int>(i) == mind.currentSegment;
        const float width = pen.Px(current ? 4.0f : 2.5f);
        if (seg.IsCurve()) {
            const Color colour = WithAlpha(kDebugCurve, current ? 1.0f : 0.8f);
            Vector2 prev = seg.points[0];
            for (int s = 1; s <= kCurveSteps; ++s) {
                // The last step has t = 12/12 = 1, so the curve ends exactly on points[2] and
                // meets the run that starts there.
                const Vector2 next = Bezier(seg.points, static_cast<float>(s) / kCurveSteps);
                canvas.Line(prev, next, width, colour);
                canvas.Circle(next, width * 0.5f, colour);  // round joints
                prev = next;
            }
            canvas.Ring(seg.points[1], pen.Px(3.0f), pen.Px(4.5f), WithAlpha(kDebugCurve, 0.7f));
        } else if (seg.count == 2) {
            canvas.Line(seg.points[0], seg.points[1], width,
                        WithAlpha(kDebugRun, current ? 1.0f : 0.75f));
        }
    }
}

// Goes from the bottom layer up: search nodes, the thin path line, the route over it, then the
// path points as rings so that the thicker route does not hide them.
void DrawPath(Canvas& canvas, const MindView& mind, const Pen& pen) {
    for (const Vector2 node : mind.searchNodes)
        canvas.Circle(node, pen.Px(3.0f), WithAlpha(kDebugNode, 0.85f));
    // Starting at 1 pairs a point with the one before it, so an empty path or a single point draws
    // no line.
    for (std::size_t i = 1; i < mind.pathPoints.size(); ++i)
        canvas.Line(mind.pathPoints[i - 1], mind.pathPoints[i], pen.Px(1.5f),
                    WithAlpha(kHudText, 0.55f));
    DrawRoute(canvas, mind, pen);
    for (const Vector2 point : mind.pathPoints)
        canvas.Ring(point, pen.Px(3.5f), pen.Px(5.5f), WithAlpha(kHudText, 0.9f));
    if (mind.searchPending) {
        TextStyle style;
        style.height = kTextHeight;
        style.colour = kDebugNode;
        style.align = TextAlign::Centre;
        style.baseline = TextBaseline::Top;
        style.outline = true;
        canvas.Text(mind.position - Vector2{0.0f, 0.75f}, "searching...", style);
    }
}

// The order of the tests matters: forgotten wins over visible, and visible over heard. DrawMemory
// picks its label by the same order, so a change here needs the same change there or colour and
// word disagree.
Color RecordColour(const MindView::MemoryEntry& entry) {
    if (!entry.remembered)
        return WithAlpha(kDebugForgotten, 0.45f);
    if (entry.visible)
        return kDebugSeen;
    return entry.heardOnly ? kDebugHeard : kDebugOutOfSight;
}

// Four arms run from 0.78 to 1.3 of the radius, crossing the circle and leaving the middle open. A
// radius of 10 pixels gives arms from 7.8 to 13.
void CrossHair(Canvas& canvas, Vector2 centre, float radius, float width, Color colour) {
    const std::array<Vector2, 4> ways = {Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, 1},
                                         Vector2{0, -1}};
    for (const Vector2 way : ways)
        canvas.Line(centre + way * (radius * 0.78f), centre + way * (radius * 1.3f), width, colour);
}

void DrawMemory(Canvas& canvas, const MindView& mind, const Pen& pen) {
    TextStyle style;
    style.height = kTextHeight;
    style.align = TextAlign::Centre;
    style.baseline = TextBaseline::Top;
    style.outline = true;
    char text[32];
    for (const MindView::MemoryEntry& entry : mind.memory) {
        if (!entry.alive)
            continue;  // nothing left to remember it by
        const Color colour = RecordColour(entry);
        const Vector2 at = entry.lastSensedPosition;
        canvas.Ring(at, kRecordRadius - pen.Px(2.5f), kRecordRadius, colour);
        if (entry.shootable && entry.remembered)
            canvas.Circle(at, pen.Px(4.5f), colour);
        if (entry.target) {
            // Sits 3 pixels outside the record's own ring, so the state colour stays readable on
            // the target.
            canvas.Ring(at, kRecordRadius + pen.Px(3.0f), kRecordRadius + pen.Px(5.5f),
                        kDebugTarget);
            CrossHair(canvas, at, kRecordRadius + pen.Px(4.0f), pen.Px(3.0f), kDebugTarget);
        }
        const char* state = !entry.remembered ? "lost"
                            : entry.visible   ? "seen"
                            : entry.heardOnly ? "heard"
                                              : "unseen";
        // The size limit makes snprintf cut an overlong age short instead of writing past `text`.
        std::snprintf(text, sizeof text, "%s %.1fs", state, static_cast<double>(entry.age));
        style.colour = Tint(colour, 0.35f);
        canvas.Text(at - Vector2{0.0f, kRecordRadius + 0.12f}, text, style);
    }
}

void DrawPerception(Canvas& canvas, const MindView& mind, const Pen& pen) {
    const Color cone = WithAlpha(kDebugCone, 0.55f);
    const float width = pen.Px(2.0f);
    // A full view gets a plain ring, since the two edges of a cone that wide would fall together
    // as a stray line from the tank. The small margin absorbs float rounding of the angle.
    if (mind.fovAngle >= 2.0f * kPi - 0.001f) {
        canvas.Ring(mind.position, mind.fovDist - width, mind.fovDist, cone);
    } else {
        const float half = std::max(mind.fovAngle * 0.5f, 0.0f);
        // A zero heading has no direction to turn, so the cone then points along +y.
        const Vector2 dir = mind.heading.LengthSq() > 0.0f ? mind.heading : Vector2{0.0f, 1.0f};
        // Finer steps for wider views: a 90 degree view has half = 0.785 and gets 12 pieces, and a
        // very narrow one still gets 2.
        const int steps = std::clamp(static_cast<int>(half * 16.0f), 2, 64);
        Vector2 prev = mind.position + Turned(dir, -half) * mind.fovDist;
        canvas.Line(mind.position, prev, width, cone);
        for (int i = 1; i <= steps; ++i) {
            const float a = -half + 2.0f * half * static_cast<float>(i) / static_cast<float>(steps);
            const Vector2 next = mind.position + Turned(dir, a) * mind.fovDist;
            canvas.Line(prev, next, width, cone);
            prev = next;
        }
        canvas.Line(mind.position, prev, width, cone);
    }
    // Inside the view circle when both are 8 units, so it stays apart from it.
    DashedCircle(canvas, mind.position, mind.shotRange - pen.Px(5.0f), pen.Px(2.5f),
                 WithAlpha(kDebugShotRange, 0.8f), 48, 0.55f);
}

void DrawAim(Canvas& canvas, const MindView& mind, const Pen& pen) {
    // A negative age draws nothing, just like one above the limit. The noisy aim below is drawn
    // only when this test passes too, although it has an age of its own.
    if (mind.aimAge < 0.0f || mind.aimAge > kRecentAim)
        return;
    const Color aim = kDebugAim;
    const Vector2 toAim = mind.aimPoint - mind.position;
    const float reach = toAim.Length();
    // Guards the division below when the aim point lies on the tank; the cross-hair is still
    // drawn.
    if (reach > 0.0f) {
        const Vector2 dir = toAim * (1.0f / reach);
        const Color noise = WithAlpha(kDebugAim, 0.35f);
        // Both edges are as long as the distance to the aim point, so the cone shows how far the
        // noise can shift the aim at that range.
        canvas.Line(mind.position, mind.position + Turned(dir, mind.noiseLimit) * reach,
                    pen.Px(1.5f), noise);
        canvas.Line(mind.position, mind.position + Turned(dir, -mind.noiseLimit) * reach,
                    pen.Px(1.5f), noise);
    }
    if (mind.aimLed)
        canvas.Line(mind.aimTarget, mind.aimPoint, pen.Px(2.0f), WithAlpha(aim, 0.8f));
    CrossHair(canvas, mind.aimPoint, pen.Px(7.0f), pen.Px(2.0f), aim);
    canvas.Circle(mind.aimPoint, pen.Px(2.5f), aim);
    if (mind.noiseAge >= 0.0f && mind.noiseAge <= kRecentAim) {
        canvas.Line(mind.position, mind.noisyPoint, pen.Px(1.5f), WithAlpha(kDebugNoise, 0.8f));
        canvas.Circle(mind.noisyPoint, pen.Px(4.0f), kDebugNoise);
    }
}

}  // namespace

void DrawMindInWorld(Canvas& canvas, const MindView& mind, const DebugCategories& shown,
                     float pixelsPerUnit) {
    // The floor of 1 keeps a zero or tiny zoom from dividing by zero or giving huge line widths.
    const Pen pen{1.0f / std::max(pixelsPerUnit, 1.0f)};
    if (shown.Shows(DebugCategory::Perception))
        DrawPerception(canvas, mind, pen);
    if (shown.Shows(DebugCategory::Path))
        DrawPath(canvas, mind, pen);
    if (shown.Shows(DebugCategory::Memory))
        DrawMemory(canvas, mind, pen);
    if (shown.Shows(DebugCategory::Weapons))
        DrawAim(canvas, mind, pen);
}

}  // namespace tanks::frontend
