/*
 * Runs and draws a small tank arena with a HUD of fixed figures. Update advances the clocks, then
 * drives, aims and fires in that order, since the aim is measured from the tank's new position and
 * a shot uses both; the camera follows last. Draw only reads that state, painting the world
 * through the camera's transform and then the touch sticks and HUD in pixels. Releasing the aim
 * stick reaches the scene through a listener that queues a shot for the next Update, so the Input
 * must outlive the scene.
 */
#include "DemoScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frontend/Palette.h"
#include "frontend/TankPainter.h"
#include "frontend/TouchStickPainter.h"

namespace tanks::game {
namespace {

using frontend::Canvas;
using frontend::TextAlign;
using frontend::TextBaseline;
using frontend::TextStyle;

constexpr float kDegrees = 3.14159265f / 180.0f;
constexpr float kArenaHalfWidth = 12.0f;
constexpr float kArenaHalfHeight = 6.5f;
constexpr float kBorder = 0.5f;
constexpr float kSpeed = 3.2f;        // [Units: world units per second]
constexpr float kTurnRate = 300.0f;   // [Units: degrees per second]
constexpr float kReloadTime = 0.45f;  // [Units: seconds]
constexpr float kShotLife = 0.45f;    // [Units: seconds]
constexpr float kShotRange = 14.0f;   // [Units: world units]
constexpr float kBlastPeriod = 2.6f;  // [Units: seconds]
constexpr float kBlastLife = 1.0f;    // [Units: seconds]

constexpr Color kOutside = Color::FromBytes(0x15, 0x1c, 0x17);
constexpr Color kHealthGreen = Color::FromBytes(64, 178, 92);
constexpr Color kSlug = Color::FromBytes(170, 245, 255);
constexpr Color kFlash = Color::FromBytes(255, 244, 170);
constexpr Color kBlast = Color::FromBytes(255, 150, 60);
constexpr Color kPanel{0.04f, 0.06f, 0.05f, 0.72f};

struct Wall {
    Vector2 min, max;
};
// The inner walls; the border walls frame the arena.
constexpr std::array<Wall, 4> kWalls{{
    {{-7.0f, 1.0f}, {-6.0f, 4.5f}},
    {{-1.5f, -3.5f}, {2.5f, -2.6f}},
    {{2.0f, 1.5f}, {3.0f, 3.5f}},
    {{6.5f, -1.0f}, {9.5f, -0.1f}},
}};

// Angles are in degrees; health and trailing are fractions passed on to DrawTankLabel.
struct Figure {
    const char* name;
    Vector2 position;
    Color team;
    float hull, turret, health, trailing;
};
// Shared by the drawn enemy, the hit test in Fire and the blast's position, so all three move
// together when it changes.
constexpr Vector2 kEnemyPosition{5.5f, 2.4f};
constexpr Vector2 kItemPosition{-2.5f, 2.5f};

Vector2 Along(float degrees) {
    return {std::cos(degrees * kDegrees), std::sin(degrees * kDegrees)};
}

// The result lies between -180 and 180 degrees. A zero vector has no direction and gives 0, so
// callers check the length first.
float AngleOf(Vector2 v) {
    return std::atan2(v.y, v.x) / kDegrees;
}

// Turns `from` toward `to` by at most `maxStep` degrees, the short way round.
float TurnToward(float from, float to, float maxStep) {
    // The remainder brings the difference into -180 to 180. From 350 to 10 the raw difference is
    // -340, which becomes +20, so the turn goes forward through 360. The returned angle is not
    // wrapped and may leave 0 to 360, which the cosine, sine and remainder here accept.
    float delta = std::remainder(to - from, 360.0f);
    return from + std::clamp(delta, -maxStep, maxStep);
}

// A short, punchy shot: a noise crack over a falling low thump.
AudioClip MakeShotClip() {
    constexpr int kRate = 22050;
    std::vector<float> samples(static_cast<std::size_t>(kRate * 0.22f));
    // A fixed seed makes the noise the same in each run.
    unsigned state = 12345u;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        state = state * 1664525u + 1013904223u;
        // Dropping the low 8 bits, the least random ones in this kind of generator, leaves 24
        // bits; dividing by 2^23 gives 0 to 2, and the subtraction centres that on zero.
        const float noise = static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
        // The phase is quadratic in t, so the pitch is its derivative, 90 - 320t Hz: 90 Hz at the
        // start and about 20 Hz at 0.22 seconds.
        const float thump = std::sin(6.2831853f * (90.0f - 160.0f * t) * t);
        // The noise dies much faster than the thump: after 0.05 seconds it is at about 15% of its
        // start, the thump's envelope at about 50%.
        samples[i] = noise * 0.45f * std::exp(-t * 38.0f) + thump * 0.6f * std::exp(-t * 14.0f);
    }
    return AudioClip("demo-shot", std::move(samples), kRate);
}

// The distance from `p` to the segment a-b.
float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    // Projects p onto the line and clamps to the segment's ends. The floor on the squared length
    // avoids dividing by zero when a equals b; t is then 0 and the distance to a results.
    const float t =
        std::clamp(Vector2::Dot(p - a, ab) / std::max(ab.LengthSq(), 1e-6f), 0.0f, 1.0f);
    return Vector2::Distance(p, a + ab * t);
}

void DrawWallBlock(Canvas& canvas, const Wall& wall) {
    canvas.Rect(wall.min, wall.max, frontend::kWallEdgeColour);
    // the face, leaving a darker rim along the top edge
    canvas.Rect(wall.min, {wall.max.x, wall.max.y - 0.09f}, frontend::kWallColour);
    // The lighter inner panel sits 0.08 inside the face on each side; the top inset is 0.17
    // because the face itself already stops 0.09 short.
    canvas.Rect({wall.min.x + 0.08f, wall.min.y + 0.08f}, {wall.max.x - 0.08f, wall.max.y - 0.17f},
                frontend::Tint(frontend::kWallColour, 0.06f));
}

}  // namespace

DemoScene::DemoScene(ControlScheme scheme, Input& input)
    : scheme_(scheme), input_(input), shotClip_(MakeShotClip()) {
    gun_.SetVolume(0.7f);
    // The callback holds this, so the destructor has to remove it. The test is on the squared
    // length: 0.04 means a deflection above 0.2. The callback only sets the angle and the queue
    // flag, leaving the reload check to Update.
    releaseListener_ = input_.AimStick().AddReleaseListener([this](Vector2 direction) {
        if (direction.LengthSq() > 0.04f) {
            turretDegrees_ = AngleOf(direction);
            fireQueued_ = true;
        }
    });
}

DemoScene::~DemoScene() {
    input_.AimStick().RemoveReleaseListener(releaseListener_);
}

void DemoScene::Update(float step, const Input& input, frontend::Camera& camera) {
    if (!paused_) {
        time_ += step;
        reload_ = std::max(reload_ - step, 0.0f);
        // A full flash of 1 fades out in 0.2 seconds.
        enemyFlash_ = std::max(enemyFlash_ - step * 5.0f, 0.0f);
        for (Shot& shot : shots_)
            shot.age += step;
        Drive(step, input);
        Aim(input, camera);
        if ((WantsToFire(input) || fireQueued_) && reload_ <= 0.0f)
            Fire();
    }
    // Cleared even when paused or still reloading, so a stick released at such a moment does not
    // fire a late shot.
    fireQueued_ = false;
    FollowWithCamera(camera);
}

void DemoScene::Drive(float step, const Input& input) {
    // Each axis is the difference of two booleans, -1, 0 or 1, so opposite keys cancel out.
    Vector2 move{static_cast<float>((input.GetKey(Key::D) || input.GetKey(Key::Right)) -
                                    (input.GetKey(Key::A) || input.GetKey(Key::Left))),
                 static_cast<float>((input.GetKey(Key::W) || input.GetKey(Key::Up)) -
                                    (input.GetKey(Key::S) || input.GetKey(Key::Down)))};
    move += input.Pad().LeftStick() + input.MoveStick().Direction();
    // Keys and both sticks are summed, so the length is capped at 1: diagonal keys are no faster
    // than straight ones, while a half-pushed stick still drives at half speed.
    if (move.LengthSq() > 1.0f)
        move = move.Normalized();
    if (move.LengthSq() < 1e-4f)
        return;
    // Only the hull's heading turns gradually, 5 degrees in a step of 1/60 second; the tank itself
    // moves at once in the direction asked for.
    hullDegrees_ = TurnToward(hullDegrees_, AngleOf(move), kTurnRate * step);
    const Vector2 travel = move * (kSpeed * step);
    // Measured before the clamp below, so the tracks keep running while the tank pushes against
    // the border.
    trackPhase_ += travel.Length();
    // Keeps the tank's centre within 11.45 by 5.95 units of the middle, which leaves room for its
    // body inside the border walls.
    const float reachX = kArenaHalfWidth - 0.55f, reachY = kArenaHalfHeight - 0.55f;
    position_ = {std::clamp(position_.x + travel.x, -reachX, reachX),
                 std::clamp(position_.y + travel.y, -reachY, reachY)};
}

// Later sources override earlier ones: mouse, then the pad's right stick, then a held touch stick.
// The thresholds are squared, so they stand for deflections of 0.3 and 0.2. If the result is close
// to zero the turret keeps its angle.
void DemoScene::Aim(const Input& input, const frontend::Camera& camera) {
    Vector2 aim;
    // the mouse aims once it has moved (until then it sits at the window's corner)
    mouseMoved_ = mouseMoved_ || !input.PointerPosition().ExactlyEquals(Vector2::Zero());
    if (scheme_ == ControlScheme::Keyboard && mouseMoved_)
        aim = camera.ScreenToWorld(input.PointerPosition()) - position_;
    if (input.Pad().RightStick().LengthSq() > 0.09f)
        aim = input.Pad().RightStick();
    if (input.AimStick().IsHeld() && input.AimStick().Direction().LengthSq() > 0.04f)
        aim = input.AimStick().Direction();
    if (aim.LengthSq() > 1e-4f)
        turretDegrees_ = AngleOf(aim);
}

bool DemoScene::WantsToFire(const Input& input) const {
    // A pointer over a widget blocks keys and pad buttons too, but not a shot queued by the aim
    // stick, which Update checks separately.
    if (input.IsPointerOverWidget())
        return false;
    const bool mouse =
        scheme_ == ControlScheme::Keyboard && input.GetMouseButton(MouseButton::Left);
    return mouse || input.GetKey(Key::Space) || input.Pad().GetButton(PadButton::RightShoulder) ||
           input.Pad().GetButton(PadButton::South);
}

void DemoScene::Fire() {
    const Vector2 dir = Along(turretDegrees_);
    const Vector2 from = position_ + dir * 0.6f;
    // the slug ends at the border walls
    float reach = kShotRange;
    // For each axis, the distance along dir to the border wall it heads for; the nearest one wins.
    // A component near zero is skipped, as the ray would hardly reach that wall and the division
    // would blow up. From (-4, -2) facing 90 degrees the slug starts at y = -1.4 and stops after
    // 7.9 units at 6.5.
    if (std::abs(dir.x) > 1e-4f)
        reach =
            std::min(reach, ((dir.x > 0 ? kArenaHalfWidth : -kArenaHalfWidth) - from.x) / dir.x);
    if (std::abs(dir.y) > 1e-4f)
        reach =
            std::min(reach, ((dir.y > 0 ? kArenaHalfHeight : -kArenaHalfHeight) - from.y) / dir.y);
    // With the tank against the right border at x = 11.45 and facing it, the muzzle is at 12.05,
    // beyond the wall, so reach is -0.05. The floor turns that into a shot of zero length instead
    // of one going backwards.
    const Vector2 to = from + dir * std::max(reach, 0.0f);
    // Slots are reused in a ring. Eight shots at one per 0.45 seconds take far longer than a
    // shot's life, so an overwritten slot has already faded.
    shots_[nextShot_] = {from, to, 0.0f};
    nextShot_ = (nextShot_ + 1) % shots_.size();
    reload_ = kReloadTime;
    if (DistanceToSegment(kEnemyPosition, from, to) < 0.5f)
        enemyFlash_ = 1.0f;
    gun_.PlayOneShot(shotClip_);
}

void DemoScene::FollowWithCamera(frontend::Camera& camera) const {
    // Follow the tank, but never show more than a margin beyond the arena's border.
    const Vector2 half = camera.VisibleSize() * 0.5f;
    // The centre may move only as far as the view's edge stays within 13.1 units of the middle. A
    // half width of 10 allows 3.1 units either way; one of 16 would give a negative limit, so it
    // becomes 0 and the arena stays centred.
    const float limitX = std::max(kArenaHalfWidth + kBorder + 0.6f - half.x, 0.0f);
    const float limitY = std::max(kArenaHalfHeight + kBorder + 0.6f - half.y, 0.0f);
    camera.SetCentre(
        {std::clamp(position_.x, -limitX, limitX), std::clamp(position_.y, -limitY, limitY)});
}

void DemoScene::Draw(Canvas& canvas, const frontend::Camera& camera,
                     const frontend::TouchSticks* sticks) const {
    canvas.SetTransform(camera.Transform());
    DrawArena(canvas, camera);
    DrawItem(canvas);

    const std::array<Figure, 3> others{{
        {"Olga", {-7.5f, -3.6f}, frontend::kBlueTeam, 75.0f, 40.0f, 1.0f, 1.0f},
        {"Ivan", kEnemyPosition, frontend::kRedTeam, 200.0f, 215.0f, 0.45f, 0.7f},
        {"Boris", {8.6f, 3.6f}, frontend::kRedTeam, 250.0f, 190.0f, 0.8f, 0.8f},
    }};
    for (const Figure& f : others) {
        frontend::TankLook look{f.team, f.hull, f.turret, 0.0f, 0.0f};
        // Ivan's position is copied from the constant, so this picks out the one tank that can be
        // hit.
        if (f.position == kEnemyPosition)
            look.flash = enemyFlash_;
        frontend::DrawTank(canvas, f.position, look);
    }
    frontend::DrawTank(canvas, position_,
                       {frontend::kBlueTeam, hullDegrees_, turretDegrees_, 0.0f, trackPhase_});
    // Effects go over all tanks, and the labels after them, so a blast does not hide names or
    // health bars.
    DrawEffects(canvas);
    for (const Figure& f : others)
        frontend::DrawTankLabel(canvas, f.position, f.name, f.health, f.trailing, false, f.team);
    frontend::DrawTankLabel(canvas, position_, "You", 0.86f, 0.86f, true);

    // From here on coordinates are window pixels; anything placed in the world has to be drawn
    // before this switch.
    canvas.SetTransform(frontend::ViewTransform::Pixels());
    if (sticks != nullptr)
        frontend::DrawTouchSticks(canvas, *sticks);
    DrawHud(canvas, camera);
}

void DemoScene::DrawArena(Canvas& canvas, const frontend::Camera& camera) const {
    canvas.Clear(kOutside);
    const float outer = kBorder;
    canvas.Rect({-kArenaHalfWidth - outer, -kArenaHalfHeight - outer},
                {kArenaHalfWidth + outer, kArenaHalfHeight + outer}, frontend::kFloorColour);
    DrawGrid(canvas, camera);
    // The walls are drawn twice, first as shadows and then as blocks, so that no wall's shadow
    // lies over a neighbouring wall.
    canvas.BeginShadow({});
    DrawWalls(canvas);
    canvas.EndShadow();
    DrawWalls(canvas);
}

void DemoScene::DrawGrid(Canvas& canvas, const frontend::Camera& camera) const {
    // One line a cell, thinner and fainter as the view zooms out.
    const float pixel = 1.0f / camera.PixelsPerUnit();
    // Zoom 1.2 and above gives full strength, 0.8 gives half, and 0.6 or less stays at a quarter
    // so the grid does not vanish.
    const float fade = std::clamp((camera.Zoom() - 0.4f) / 0.8f, 0.25f, 1.0f);
    const Color line = frontend::WithAlpha(frontend::kGridColour, 0.9f * fade);
    for (float x = -kArenaHalfWidth; x <= kArenaHalfWidth; x += 1.0f)
        canvas.Line({x, -kArenaHalfHeight}, {x, kArenaHalfHeight}, pixel * 1.2f, line);
    // The half height is 6.5, so starting half a unit in puts these lines on whole numbers, -6 to
    // 6, as the vertical ones are.
    for (float y = -kArenaHalfHeight + 0.5f; y <= kArenaHalfHeight; y += 1.0f)
        canvas.Line({-kArenaHalfWidth, y}, {kArenaHalfWidth, y}, pixel * 1.2f, line);
}

void DemoScene::DrawWalls(Canvas& canvas) const {
    const float w = kArenaHalfWidth, h = kArenaHalfHeight, b = kBorder;
    // The top and bottom strips include the corners and the side strips fit between them, so the
    // blocks do not overlap.
    const std::array<Wall, 4> border{{
        {{-w - b, h}, {w + b, h + b}},
        {{-w - b, -h - b}, {w + b, -h}},
        {{-w - b, -h}, {-w, h}},
        {{w, -h}, {w + b, h}},
    }};
    for (const Wall& wall : border)
        DrawWallBlock(canvas, wall);
    for (const Wall& wall : kWalls)
        DrawWallBlock(canvas, wall);
}

void DemoScene::DrawItem(Canvas& canvas) const {
    // Derived from time_, which stands still while paused. The shadow and the body must use the
    // same spin and bob to stay aligned.
    const float spin = time_ * 40.0f + 15.0f;  // turning slowly
    const float bob = 1.0f + 0.04f * std::sin(time_ * 3.0f);
    canvas.BeginShadow({});
    canvas.RoundedRect(kItemPosition, Vector2{0.62f, 0.62f} * bob, 0.14f, spin, kHealthGreen);
    canvas.EndShadow();
    canvas.RoundedRect(kItemPosition, Vector2{0.62f, 0.62f} * bob, 0.14f, spin, kHealthGreen);
    canvas.RotatedRect(kItemPosition, Vector2{0.38f, 0.12f} * bob, spin, {1, 1, 1, 1});
    canvas.RotatedRect(kItemPosition, Vector2{0.12f, 0.38f} * bob, spin, {1, 1, 1, 1});
}

void DemoScene::DrawEffects(Canvas& canvas) const {
    // a rocket blast going off near the enemy, again and again
    const float blast = std::fmod(time_ + 0.9f, kBlastPeriod);
    if (blast < kBlastLife) {
        const float t = blast / kBlastLife;
        const Vector2 at = kEnemyPosition + Vector2{-1.4f, -1.1f};
        // The square root makes the ring grow fast and then slow down: from 0.3 it reaches 1.05
        // after a quarter of its life and 1.8 at the end.
        const float r = 0.3f + 1.5f * std::sqrt(t);
        canvas.Circle(at, r * 0.8f, frontend::WithAlpha(kBlast, 0.22f * (1.0f - t)));
        canvas.Ring(at, r * 0.82f, r, frontend::WithAlpha(kBlast, 0.65f * (1.0f - t)));
        canvas.Circle(at, 0.35f * (1.0f - t),
                      frontend::WithAlpha(Color::FromBytes(255, 220, 150), 1.0f - t));
    }
    for (const Shot& shot : shots_) {
        // Slots not yet used have the default age of 1 second, beyond the life of a shot, so they
        // are skipped here too.
        if (shot.age >= kShotLife)
            continue;
        const float fade = 1.0f - shot.age / kShotLife;
        // A wide, faint line gives the glow under the narrow bright core.
        canvas.Line(shot.from, shot.to, 0.16f, frontend::WithAlpha(kSlug, 0.18f * fade));
        canvas.Line(shot.from, shot.to, 0.05f, frontend::WithAlpha(kSlug, 0.95f * fade));
        if (shot.age < 0.08f)
            canvas.Circle(shot.from, 0.2f, frontend::WithAlpha(kFlash, 0.9f));
    }
}

void DemoScene::DrawHud(Canvas& canvas, const frontend::Camera& camera) const {
    const frontend::PixelSize screen = camera.Viewport();
    // Whole-number scaling with a minimum of 1: a height of 720 gives 1, while 1080 gives 1.5 and
    // rounds to 2.
    const float ui = std::max(1.0f, std::round(static_cast<float>(screen.height) / 720.0f));
    const float sw = static_cast<float>(screen.width), sh = static_cast<float>(screen.height);
    TextStyle label{13.0f * ui, {0.75f, 0.8f, 0.76f, 1.0f}};
    TextStyle value{26.0f * ui};

    // top left: health, weapon and rounds
    const Vector2 panel{16.0f * ui, 16.0f * ui};
    // RoundedRect takes a centre and a size, Rect two corners; hence the offset of half the panel
    // here.
    canvas.RoundedRect(panel + Vector2{120, 38} * ui, Vector2{240, 76} * ui, 8 * ui, 0, kPanel);
    canvas.Text(panel + Vector2{14, 10} * ui, "HEALTH", label);
    canvas.Text(panel + Vector2{14, 28} * ui, "86", value);
    canvas.Rect(panel + Vector2{64, 38} * ui, panel + Vector2{226, 48} * ui, {0, 0, 0, 0.5f});
    canvas.Rect(panel + Vector2{64, 38} * ui, panel + Vector2{64 + 162 * 0.86f, 48} * ui,
                frontend::kPlayerHealth);
    canvas.Text(panel + Vector2{140, 10} * ui, "BLASTER  --/--", label);

    // top right: the kill feed
    const float feedY = 20.0f * ui;
    TextStyle feed{13.0f * ui, frontend::Tint(frontend::kRedTeam, 0.25f), TextAlign::Right};
    feed.outline = true;
    const char* verb = "  destroyed  ";
    const float victimWidth = canvas.TextWidth("Olga", feed.height);
    const float verbWidth = canvas.TextWidth(verb, feed.height);
    const float right = sw - 20.0f * ui;
    // The line is laid out from the right edge backwards: each right-aligned piece ends where the
    // widths of the pieces after it begin. The widths must be measured at the height the text is
    // drawn with.
    const float feedWidth = canvas.TextWidth("Boris", feed.height) + verbWidth + victimWidth;
    canvas.RoundedRect({right - feedWidth * 0.5f, feedY + 6.5f * ui},
                       {feedWidth + 20 * ui, 24 * ui}, 6 * ui, 0, kPanel);
    canvas.Text({right - victimWidth - verbWidth, feedY}, "Boris", feed);
    feed.colour = {0.85f, 0.87f, 0.85f, 1.0f};
    canvas.Text({right - victimWidth, feedY}, verb, feed);
    feed.colour = frontend::Tint(frontend::kBlueTeam, 0.25f);
    canvas.Text({right, feedY}, "Olga", feed);

    // bottom centre: the four weapons, the current one lit
    const char* names[] = {"BLASTER", "SHOTGUN", "ROCKET", "RAILGUN"};
    const char* rounds[] = {"--", "12", "3", "5"};
    const float button = 84.0f * ui, gap = 8.0f * ui;
    // Centres four buttons and three gaps: at 1280 pixels and scale 1 they take 360, so the row
    // starts at 460.
    const float left = sw * 0.5f - (4 * button + 3 * gap) * 0.5f;
    for (int i = 0; i < 4; ++i) {
        const Vector2 centre{left + button * 0.5f + static_cast<float>(i) * (button + gap),
                             sh - 40.0f * ui};
        const bool current = i == 0;
        canvas.RoundedRect(centre, Vector2{button, 52.0f * ui}, 7 * ui, 0,
                           current ? Color{0.16f, 0.2f, 0.17f, 0.9f} : kPanel);
        TextStyle key{13.0f * ui, {0.55f, 0.6f, 0.56f, 1.0f}};
        canvas.Text(centre + Vector2{-button * 0.5f + 7 * ui, -21 * ui}, std::to_string(i + 1),
                    key);
        TextStyle name{13.0f * ui, current ? Color{1, 1, 1, 1} : Color{0.7f, 0.74f, 0.71f, 1},
                       TextAlign::Centre, TextBaseline::Middle};
        canvas.Text(centre + Vector2{0, 4 * ui}, names[i], name);
        name.colour = current ? Color{0.55f, 0.95f, 0.6f, 1} : Color{0.5f, 0.55f, 0.52f, 1};
        canvas.Text(centre + Vector2{0, 17 * ui}, rounds[i], name);
        if (current) {
            canvas.Rect(centre + Vector2{-button * 0.5f + 10 * ui, 24 * ui},
                        centre + Vector2{button * 0.5f - 10 * ui, 26 * ui},
                        frontend::kPlayerHealth);
        }
    }

    const char* hint = scheme_ == ControlScheme::Keyboard ? "WASD move   mouse aim   click fire"
                       : scheme_ == ControlScheme::Gamepad
                           ? "left stick move   right stick aim   A fire"
                           : nullptr;
    TextStyle hintStyle{13.0f * ui, {0.6f, 0.66f, 0.62f, 0.9f}};
    // Shown only if it ends 16 scaled pixels before the weapon row; in a 1280 by 720 window that
    // allows under 424 pixels of text. The null check comes first because the touch scheme has no
    // hint.
    if (hint != nullptr && 20 * ui + canvas.TextWidth(hint, hintStyle.height) < left - 16 * ui)
        canvas.Text({20 * ui, sh - 24 * ui}, hint, hintStyle);
    // Drawn last so that the dimming covers the HUD and sticks as well.
    if (paused_) {
        canvas.Rect({0, 0}, {sw, sh}, {0, 0, 0, 0.45f});
        TextStyle banner{39.0f * ui, {1, 1, 1, 1}, TextAlign::Centre, TextBaseline::Middle};
        banner.outline = true;
        canvas.Text({sw * 0.5f, sh * 0.5f}, "PAUSED", banner);
    }
}

}  // namespace tanks::game
