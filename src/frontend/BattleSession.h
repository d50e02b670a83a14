#pragma once
// A battle played in the window: the loaded battle scene with what the screen adds to it
// (the kill feed and pop-ups on show, the rail gun lines fading, the on-screen controls'
// layout, the gamepad's sticks), one frame at a time.
//
// Per frame, after the devices were read into Input:
//   Update(realSeconds)   the debug overlay's keys, the pointer over a widget (a click there
//                         is the widget's, never a shot) or over a tank the open overlay
//                         picks, gamepad, the scene's frame, the feed, the overlay's view of
//                         the selected mind, the camera follows
//   Draw(canvas)          the world through the camera, the overlay's world part, then the
//                         heads-up display and the overlay's panel
#include <memory>

#include "frontend/BattleRenderer.h"
#include "frontend/Camera.h"
#include "frontend/ControlScheme.h"
#include "frontend/GamepadControls.h"
#include "frontend/HudLayout.h"
#include "frontend/SlugTrails.h"
#include "frontend/debug/DebugOverlay.h"
#include "scene/BattleScene.h"
#include "ui/HudFeed.h"

namespace tanks {
class Input;
}

namespace tanks::frontend {

class TouchSticks;

class BattleSession {
public:
    // `setup`, `playerInput` and `viewCamera` outlive the session; the camera is the one the battle
    // is drawn through, and the pointer aims through it.
    BattleSession(GameSetup& setup, BattleOptions options, ControlScheme controlScheme,
                  Input& playerInput, Camera& viewCamera);
    ~BattleSession();
    BattleSession(const BattleSession&) = delete;
    BattleSession& operator=(const BattleSession&) = delete;

    // `rightTrigger` is the gamepad's right trigger (0 to 1), read by the gamepad scheme.
    void Update(float realSeconds, float rightTrigger = 0.0f);
    // `sticks`: the touch sticks to draw (the touch scheme), or null.
    void Draw(Canvas& canvas, const TouchSticks* sticks);

    // The window lost focus: the in-match menu pauses the battle.
    void Pause();
    bool IsPaused() const;
    // The player chose to leave the battle (the in-match menu's quit, after its delay).
    bool QuitRequested() const { return quit; }

    BattleScene& Scene() { return *scene; }
    BattleView View() const { return scene->View(); }
    const HudLayout& Layout() const { return layout; }
    const HudFeed& Feed() const { return feed; }
    DebugOverlay& Overlay() { return overlay; }
    const DebugOverlay& Overlay() const { return overlay; }

private:
    void ReadPointer();
    void Act(const HudWidget& widget);
    void CycleWeapon(int step);
    HudState CurrentHudState() const;

    Input& input;
    Camera& camera;
    ControlScheme scheme;
    std::unique_ptr<BattleScene> scene;
    BattleRenderer renderer;
    HudFeed feed;
    SlugTrails slugs;
    HudLayout layout;
    GamepadControls gamepad;
    DebugOverlay overlay;
    const HudWidget* hovered = nullptr;
    float realTime = 0.0f;
    bool quit = false;
};

}  // namespace tanks::frontend
