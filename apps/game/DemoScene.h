#pragma once
// What the window shows until the battle view exists: a small walled arena with the
// player's tank (driven by the chosen controls), an ally and an enemy with their names and
// health bars, a health item, a blast ring and the HUD, drawn with the canvas. Replace
// this file when the battle is drawn from the battle's read-only view.
#include <array>

#include "GameOptions.h"
#include "frontend/Camera.h"
#include "frontend/Canvas.h"
#include "frontend/TouchSticks.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/Vector2.h"

namespace tanks::game {

class DemoScene {
public:
    // Listens to `input`'s aim stick for touch shots while alive.
    DemoScene(ControlScheme scheme, Input& input);
    ~DemoScene();
    DemoScene(const DemoScene&) = delete;
    DemoScene& operator=(const DemoScene&) = delete;

    // [Units: seconds] Moves the player's tank and the effects; the camera follows.
    void Update(float step, const Input& input, frontend::Camera& camera);
    // `sticks` are drawn when given (the touch scheme).
    void Draw(frontend::Canvas& canvas, const frontend::Camera& camera,
              const frontend::TouchSticks* sticks) const;
    // While paused (the window lost focus) nothing moves and a banner says so.
    void SetPaused(bool paused) { paused_ = paused; }

private:
    struct Shot {
        Vector2 from, to;
        float age = 1.0f;  // [Units: seconds] shots older than their life are not drawn
    };

    void Drive(float step, const Input& input);
    void Aim(const Input& input, const frontend::Camera& camera);
    bool WantsToFire(const Input& input) const;
    void Fire();
    void FollowWithCamera(frontend::Camera& camera) const;
    void DrawArena(frontend::Canvas& canvas, const frontend::Camera& camera) const;
    void DrawGrid(frontend::Canvas& canvas, const frontend::Camera& camera) const;
    void DrawWalls(frontend::Canvas& canvas) const;
    void DrawItem(frontend::Canvas& canvas) const;
    void DrawEffects(frontend::Canvas& canvas) const;
    void DrawHud(frontend::Canvas& canvas, const frontend::Camera& camera) const;

    ControlScheme scheme_;
    Input& input_;
    int releaseListener_ = 0;
    bool paused_ = false;
    float time_ = 0.0f;
    Vector2 position_{-4.0f, -2.0f};
    float hullDegrees_ = 20.0f;
    float turretDegrees_ = 20.0f;
    float trackPhase_ = 0.0f;
    float reload_ = 0.0f;
    float enemyFlash_ = 0.0f;
    bool fireQueued_ = false;
    bool mouseMoved_ = false;
    std::array<Shot, 8> shots_{};
    std::size_t nextShot_ = 0;
    AudioClip shotClip_;
    AudioSource gun_;
};

}  // namespace tanks::game
