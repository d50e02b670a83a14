/*
 * Runs one battle: input from the pointer, pad and overlay is turned into calls on the scene's
 * menu and controls, the scene advances a frame, and the screen-side state then follows its
 * result. Update handles input before the scene's frame and reads the scene after it; Draw shows
 * what Update left. The HUD layout is rebuilt from the camera's viewport in both, and the hovered
 * widget is looked up again after each rebuild.
 */
#include "frontend/BattleSession.h"

#include <string_view>

#include "frontend/HudPainter.h"
#include "frontend/TouchStickPainter.h"
#include "frontend/TouchSticks.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "ui/IngameMenu.h"
#include "ui/UserInfo.h"
#include "ui/UserInput.h"
#include "vocabulary/Config.h"

namespace tanks::frontend {

// The scene's controls keep a function that captures this session, so the session must stay at its
// address while the scene lives.
BattleSession::BattleSession(GameSetup& setup, BattleOptions options, ControlScheme controlScheme,
                             Input& playerInput, Camera& viewCamera)
    : input(playerInput), camera(viewCamera), scheme(controlScheme) {
    scene = std::make_unique<BattleScene>(setup, options);
    // The pointer is in renderer pixels, as the camera maps them.
    scene->Controls().SetScreenToWorld(
        [this](Vector2 pixel) { return camera.ScreenToWorld(pixel); });
    camera.SetCentre(scene->View().CameraCentre());
    // Built once here so that Layout() has widgets before the first Update.
    layout.Build(camera.Viewport(), CurrentHudState());
}

// The Input outlives the session; a flag left set would go on claiming the pointer for a widget
// that is gone.
BattleSession::~BattleSession() {
    input.SetPointerOverWidget(false);
}

HudState BattleSession::CurrentHudState() const {
    HudState state;
    state.spectating = scene->Controls().SwitchCamActionsShown();
    return state;
}

void BattleSession::ReadPointer() {
    // Comes before the hit test, so the click is matched against widgets that fit the current
    // window size and spectator state.
    layout.Build(camera.Viewport(), CurrentHudState());
    // The gamepad has no pointer; a finger's tap moves the pointer as the mouse does.
    hovered = scheme != ControlScheme::Gamepad ? layout.Hit(input.PointerPosition()) : nullptr;
    input.SetPointerOverWidget(hovered != nullptr);
    if (hovered != nullptr && input.GetMouseButtonDown(MouseButton::Left))
        Act(*hovered);
    // A click on a tank while the overlay is open picks it, and is not the game's.
    else if (hovered == nullptr && input.GetMouseButtonDown(MouseButton::Left) &&
             overlay.SelectAt(camera.ScreenToWorld(input.PointerPosition()), scene->View()))
        input.SetPointerOverWidget(true);
}

void BattleSession::Act(const HudWidget& widget) {
    IngameMenu& menu = scene->Menu();
    UserInput& controls = scene->Controls();
    switch (widget.action) {
        case HudAction::Weapon: {
            // A negative weapon number would turn into a huge index, which the bounds check
            // rejects as well.
            const auto index = static_cast<std::size_t>(widget.weapon);
            if (index < controls.Weapons().size())
                controls.Weapons()[index]->Click();
            break;
        }
        case HudAction::Pause:
            menu.Press([&menu] { menu.PauseGameAction(); });
            break;
        case HudAction::PrevTank:
            controls.ClickPrevBot();
            break;
        case HudAction::NextTank:
            controls.ClickNextBot();
            break;
        case HudAction::None:
            break;
    }
}

// The next weapon in `step`'s direction that has rounds (the blaster always has).
void BattleSession::CycleWeapon(int step) {
    UserInput& controls = scene->Controls();
    const auto& buttons = controls.Weapons();
    const std::string_view current = scene->Hud().WpText();
    // Stays 1 when the HUD's weapon text matches none of the four names.
    int index = 1;
    for (int i = 1; i <= 4; ++i) {
        if (ItemKindName(static_cast<ItemType>(i)) == current)
            index = i;
    }
    // Weapons are numbered 1 to 4 and wrap around: from 4, step 1 gives (3 + 1 + 4) % 4 + 1 = 1,
    // and from 1, step -1 gives 4. The added 4 keeps the remainder from going negative. With steps
    // of one, the fourth try is back at the current weapon.
    for (int tries = 0; tries < 4; ++tries) {
        index = (index - 1 + step + 4) % 4 + 1;
        const auto slot = static_cast<std::size_t>(index);
        if (slot < buttons.size() && (index == 1 || buttons[slot]->AmmoText() != "0")) {
            buttons[slot]->Click();
            return;
        }
    }
}

// Widget clicks, weapon changes and pausing come before the scene's frame, so they count in it.
// The feed, trails, overlay and camera come after it and see its result.
void BattleSession::Update(float realSeconds, float rightTrigger) {
    overlay.ReadKeys(input, scene->View());
    ReadPointer();
    if (scheme == ControlScheme::Gamepad) {
        if (const int step = gamepad.Update(input, rightTrigger); step != 0)
            CycleWeapon(step);
        if (input.Pad().GetButtonDown(PadButton::Start)) {
            IngameMenu& menu = scene->Menu();
            menu.Press([&menu] {
                menu.pausePanelShown ? menu.ResumeGameAction() : menu.PauseGameAction();
            });
        }
    }
    scene->Frame(realSeconds);
    realTime += realSeconds;
    feed.Update(scene->Hud(), realSeconds);
    // The trails advance by the main clock's step, while the feed above takes real seconds.
    slugs.Observe(scene->View(), Clock::Main().DeltaTime());
    overlay.Update(scene->View());
    // The overlay's focus, when it has one, overrides the scene's own camera centre.
    camera.SetCentre(overlay.Focus(camera, layout.Scale()).value_or(scene->View().CameraCentre()));
    if (scene->Menu().toMenuRequested)
        quit = true;
}

void BattleSession::Draw(Canvas& canvas, const TouchSticks* sticks) {
    const BattleView view = scene->View();
    renderer.DrawWorld(canvas, camera, view, slugs, realTime);
    overlay.DrawWorld(canvas, camera);
    canvas.SetTransform(ViewTransform::Pixels());
    // The scene's frame may have changed the HUD state since ReadPointer. The rebuild can leave
    // `hovered` pointing at an old widget, so it is looked up again.
    layout.Build(camera.Viewport(), CurrentHudState());
    if (hovered != nullptr)
        hovered = layout.Hit(input.PointerPosition());
    DrawHud(canvas, {view, layout, feed, hovered});
    overlay.DrawPanel(canvas, layout.Scale());
    if (sticks != nullptr && scene->Menu().joystickShown && !IsPaused())
        DrawTouchSticks(canvas, *sticks);
}

void BattleSession::Pause() {
    IngameMenu& menu = scene->Menu();
    // Does nothing if the pause panel or a result panel is already up, so losing focus repeatedly
    // is harmless.
    if (!menu.pausePanelShown && !menu.matchResultShown && !menu.gameResultShown)
        menu.PauseGameAction();
}

bool BattleSession::IsPaused() const {
    // A time scale of exactly 0 counts as paused even without the panel.
    return scene->Menu().pausePanelShown || Clock::Main().TimeScale() == 0.0f;
}

}  // namespace tanks::frontend
