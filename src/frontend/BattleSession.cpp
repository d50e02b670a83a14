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

BattleSession::BattleSession(GameSetup& setup, BattleOptions options, ControlScheme scheme,
                             Input& input, Camera& camera)
    : input_(input), camera_(camera), scheme_(scheme) {
    scene_ = std::make_unique<BattleScene>(setup, options);
    // The pointer is in renderer pixels, as the camera maps them.
    scene_->Controls().SetScreenToWorld(
        [this](Vector2 pixel) { return camera_.ScreenToWorld(pixel); });
    camera_.SetCentre(scene_->View().CameraCentre());
    layout_.Build(camera_.Viewport(), CurrentHudState());
}

BattleSession::~BattleSession() {
    input_.SetPointerOverWidget(false);
}

HudState BattleSession::CurrentHudState() const {
    const IngameMenu& menu = scene_->Menu();
    HudState state;
    state.spectating = scene_->Controls().SwitchCamActionsShown();
    state.matchResult = menu.matchResultShown;
    state.gameResult = menu.gameResultShown;
    state.paused = menu.pausePanelShown && !state.matchResult && !state.gameResult;
    return state;
}

void BattleSession::ReadPointer() {
    layout_.Build(camera_.Viewport(), CurrentHudState());
    hovered_ = scheme_ == ControlScheme::Keyboard ? layout_.Hit(input_.PointerPosition()) : nullptr;
    input_.SetPointerOverWidget(hovered_ != nullptr);
    if (hovered_ != nullptr && input_.GetMouseButtonDown(MouseButton::Left))
        Act(*hovered_);
}

void BattleSession::Act(const HudWidget& widget) {
    IngameMenu& menu = scene_->Menu();
    UserInput& controls = scene_->Controls();
    switch (widget.action) {
        case HudAction::Weapon: {
            const auto index = static_cast<std::size_t>(widget.weapon);
            if (index < controls.Weapons().size())
                controls.Weapons()[index]->Click();
            break;
        }
        case HudAction::Pause:
            menu.Press([&menu] { menu.PauseGameAction(); });
            break;
        case HudAction::Resume:
            menu.Press([&menu] { menu.ResumeGameAction(); });
            break;
        case HudAction::NextMatch:
            menu.Press([&menu] { menu.NextMatchAction(); });
            break;
        case HudAction::Restart:
            menu.Press([&menu] { menu.RestartAction(); });
            break;
        case HudAction::PrevTank:
            controls.ClickPrevBot();
            break;
        case HudAction::NextTank:
            controls.ClickNextBot();
            break;
        case HudAction::Quit:
            quit_ = true;
            break;
        case HudAction::None:
            break;
    }
}

// The next weapon in `step`'s direction that has rounds (the blaster always has).
void BattleSession::CycleWeapon(int step) {
    UserInput& controls = scene_->Controls();
    const auto& buttons = controls.Weapons();
    const std::string_view current = scene_->Hud().WpText();
    int index = 1;
    for (int i = 1; i <= 4; ++i) {
        if (ItemKindName(static_cast<ItemType>(i)) == current)
            index = i;
    }
    for (int tries = 0; tries < 4; ++tries) {
        index = (index - 1 + step + 4) % 4 + 1;
        const auto slot = static_cast<std::size_t>(index);
        if (slot < buttons.size() && (index == 1 || buttons[slot]->AmmoText() != "0")) {
            buttons[slot]->Click();
            return;
        }
    }
}

void BattleSession::Update(float realSeconds, float rightTrigger) {
    ReadPointer();
    if (scheme_ == ControlScheme::Gamepad) {
        if (const int step = gamepad_.Update(input_, rightTrigger); step != 0)
            CycleWeapon(step);
        if (input_.Pad().GetButtonDown(PadButton::Start)) {
            IngameMenu& menu = scene_->Menu();
            menu.Press([&menu] {
                menu.pausePanelShown ? menu.ResumeGameAction() : menu.PauseGameAction();
            });
        }
    }
    scene_->Frame(realSeconds);
    realTime_ += realSeconds;
    feed_.Update(scene_->Hud(), realSeconds);
    slugs_.Observe(scene_->View(), Clock::Main().DeltaTime());
    camera_.SetCentre(scene_->View().CameraCentre());
    if (scene_->Menu().toMenuRequested)
        quit_ = true;
}

void BattleSession::Draw(Canvas& canvas, const TouchSticks* sticks) {
    const BattleView view = scene_->View();
    renderer_.DrawWorld(canvas, camera_, view, slugs_, realTime_);
    canvas.SetTransform(ViewTransform::Pixels());
    layout_.Build(camera_.Viewport(), CurrentHudState());
    if (hovered_ != nullptr)
        hovered_ = layout_.Hit(input_.PointerPosition());
    DrawHud(canvas, {view, layout_, feed_, hovered_});
    if (sticks != nullptr && scene_->Menu().joystickShown && !IsPaused())
        DrawTouchSticks(canvas, *sticks);
}

void BattleSession::Pause() {
    IngameMenu& menu = scene_->Menu();
    if (!menu.pausePanelShown && !menu.matchResultShown && !menu.gameResultShown)
        menu.PauseGameAction();
}

bool BattleSession::IsPaused() const {
    return scene_->Menu().pausePanelShown || Clock::Main().TimeScale() == 0.0f;
}

}  // namespace tanks::frontend
