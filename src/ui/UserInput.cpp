/*
 * Each frame UpdateGame reads the devices through one of two schemes and leaves the result in
 * moveDirection, shootDirection and shooting, which Command hands out. Touch shots take a detour:
 * a listener on the aim stick latches the release, and the next update turns it into a shot.
 * Weapon choices from keys and buttons both set wpIndex and then run the action given to
 * SwitchWeapons. Init has to come before SwitchWeapons, since it builds the buttons that receive
 * the listeners.
 */
#include "ui/UserInput.h"

#include "arms/sound/SoundManager.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "ui/IngameMenu.h"

namespace tanks {

UserInput::UserInput(Input& inputDevices, SceneObject* buttonList, SoundManager* soundManager)
    : devices(inputDevices), weaponButtonList(buttonList), sounds(soundManager) {}

UserInput::~UserInput() {
    // The listener captures this, so it must be removed before the object goes, and the devices
    // must outlive the object. Id 0 stands for no listener.
    if (releaseListenerId != 0) {
        devices.AimStick().RemoveReleaseListener(releaseListenerId);
    }
}

void UserInput::Init() {
    weapons.clear();
    if (weaponButtonList != nullptr) {
        for (std::size_t i = 0; i < weaponButtonList->ChildCount(); ++i) {
            weapons.push_back(std::make_unique<WeaponInfoButton>(*weaponButtonList->Child(i),
                                                                 static_cast<int>(i)));
        }
    }
    // A repeated Init drops the earlier listener first, so that only one is registered at a time.
    if (releaseListenerId != 0) {
        devices.AimStick().RemoveReleaseListener(releaseListenerId);
    }
    releaseListenerId = devices.AimStick().AddReleaseListener([this](Vector2 direction) {
        shootingDirection = direction;
        isShootingTriggered = true;
    });
}

void UserInput::UpdateGame() {
    if (controlType == ControlType::Instruction) {
        UpdateInstruction();
    } else {
        UpdateDetail();
    }
}

// A shot is requested for exactly one frame per release of the aim stick.
void UserInput::UpdateInstruction() {
    shootDirection = devices.AimStick().Direction();
    moveDirection = devices.MoveStick().Direction();
    if (isShootingTriggered) {
        isShootingTriggered = false;
        shooting = true;
        // For the firing frame the direction caught at release replaces the live stick reading.
        shootDirection = shootingDirection;
    } else if (shooting) {
        shooting = false;
    }
}

void UserInput::UpdateDetail() {
    moveDirection = Vector2{};
    shooting = false;
    if (devices.GetKey(Key::W)) {
        moveDirection = moveDirection + Vector2{0.0f, 1.0f};
    } else if (devices.GetKey(Key::S)) {
        moveDirection = moveDirection + Vector2{0.0f, -1.0f};
    }
    if (devices.GetKey(Key::A)) {
        // Normalizing keeps a diagonal no longer than a straight move: W with A gives (-1, 1),
        // scaled to about (-0.71, 0.71).
        moveDirection = (moveDirection + Vector2{-1.0f, 0.0f}).Normalized();
    } else if (devices.GetKey(Key::D)) {
        moveDirection = (moveDirection + Vector2{1.0f, 0.0f}).Normalized();
    }
    // The pointer over a widget belongs to the widget: no shot, the aim stays.
    if (!devices.IsPointerOverWidget()) {
        shooting = devices.GetMouseButtonDown(MouseButton::Right);
        const Vector2 pointer = devices.PointerPosition();
        shootDirection = screenToWorld ? screenToWorld(pointer) : pointer;
    }
    static constexpr Key weaponKeys[] = {Key::Num1, Key::Num2, Key::Num3, Key::Num4};
    // Position plus one is the ItemType value, so the third key passes 3, Rocket. If several keys
    // go down in one frame, the lowest number wins.
    for (int i = 0; i < 4; ++i) {
        if (devices.GetKeyDown(weaponKeys[i])) {
            if (changeWpAction) {
                changeWpAction(i + 1);
            }
            break;
        }
    }
}

void UserInput::NextPlayerAction(Action action) {
    nextBotAction = std::move(action);
}

void UserInput::PrevPlayerAction(Action action) {
    prevBotAction = std::move(action);
}

void UserInput::ClickNextBot() {
    PlayClick();
    if (nextBotAction) {
        nextBotAction();
    }
}

void UserInput::ClickPrevBot() {
    PlayClick();
    if (prevBotAction) {
        prevBotAction();
    }
}

void UserInput::SwitchWeapons(WeaponAction action) {
    changeWpAction = [this, action](int idx) {
        // Set first, so that the action already sees the new choice through SelectedWeapon.
        wpIndex = idx;
        action(idx);
    };
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        const int idx = static_cast<int>(i);
        weapons[i]->AddListener([this, action, idx] {
            wpIndex = idx;
            action(idx);
        });
    }
}

void UserInput::ToggleSwitchCamActions(bool on) {
    switchCamShown = on;
    if (ingameMenu != nullptr) {
        ingameMenu->ToggleSpeedUpPanel(on);
    }
}

void UserInput::UpdateInfo(int wpIdx, int ammoLeft) {
    // Index 0 stands for no weapon kind and is skipped; an index beyond the built buttons, such as
    // any before Init, is ignored.
    if (wpIdx > 0 && wpIdx < static_cast<int>(weapons.size())) {
        weapons[static_cast<std::size_t>(wpIdx)]->UpdateAmmo(ammoLeft);
    }
}

void UserInput::ResetInfo() {
    for (std::size_t i = 1; i < weapons.size(); ++i) {
        weapons[i]->UpdateAmmo(0);
    }
}

void UserInput::PlayClick() {
    if (sounds != nullptr) {
        sounds->PlayBtnClick();
    }
}

}  // namespace tanks
