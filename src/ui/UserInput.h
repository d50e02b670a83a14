#pragma once
// The player's controls: turns the devices into a move direction, an aim direction (touch)
// or aim point (keyboard and mouse), a one-frame fire flag and weapon selections, and
// offers the buttons that cycle the camera through the other tanks once the followed tank
// has died.
//
// Instruction (touch): two on-screen sticks; releasing the aim stick fires once.
// Detail (keyboard and mouse): W/S and A/D move, the pointer aims, a right click fires,
// keys 1 to 4 select a weapon kind.
#include <functional>
#include <memory>
#include <vector>

#include "core/PlayerControls.h"
#include "platform/Vector2.h"
#include "ui/WeaponInfoButton.h"
#include "vocabulary/Config.h"

namespace tanks {

class Input;
class SceneObject;
class IngameMenu;
class SoundManager;

class UserInput final : public PlayerControls {
public:
    using Action = std::function<void()>;
    using WeaponAction = std::function<void(int)>;
    // Maps a pointer position (screen pixels) to the world point under it.
    using ScreenToWorld = std::function<Vector2(Vector2)>;

    // `devices` is read every frame; `weaponButtonList` holds one child per weapon kind
    // value 0 to 4 (may be null: no weapon buttons).
    // `sounds` plays the button clicks (null: silent).
    UserInput(Input& devices, SceneObject* weaponButtonList, SoundManager* sounds = nullptr);
    ~UserInput() override;
    UserInput(const UserInput&) = delete;
    UserInput& operator=(const UserInput&) = delete;

    void Init();
    void UpdateGame();
    void Update() override { UpdateGame(); }
    ControlType Scheme() const override { return controlType; }
    PlayerCommand Command() const override { return {moveDirection, shootDirection, shooting}; }
    int SelectedWeapon() const override { return wpIndex; }

    void NextPlayerAction(Action action);
    void PrevPlayerAction(Action action);
    void SwitchWeapons(WeaponAction action);
    void ToggleSwitchCamActions(bool on);
    void UpdateInfo(int wpIdx, int ammoLeft);
    void ResetInfo();

    // The next and previous tank buttons were clicked (click sound, then the action).
    void ClickNextBot();
    void ClickPrevBot();

    void SetMenu(IngameMenu* menu) { ingameMenu = menu; }
    void SetScreenToWorld(ScreenToWorld mapping) { screenToWorld = std::move(mapping); }

    ControlType controlType = ControlType::Detail;

    Vector2 MoveDirection() const { return moveDirection; }
    Vector2 ShootDirection() const { return shootDirection; }
    bool Shooting() const { return shooting; }
    int WpIndex() const { return wpIndex; }
    // The spectator controls (next and previous buttons and the block) are shown.
    bool SwitchCamActionsShown() const { return switchCamShown; }
    const std::vector<std::unique_ptr<WeaponInfoButton>>& Weapons() const { return weapons; }

private:
    void UpdateInstruction();
    void UpdateDetail();
    void PlayClick();

    Input& devices;
    SceneObject* weaponButtonList;
    IngameMenu* ingameMenu = nullptr;
    SoundManager* sounds;
    std::vector<std::unique_ptr<WeaponInfoButton>> weapons;
    Action nextBotAction;
    Action prevBotAction;
    WeaponAction changeWpAction;
    ScreenToWorld screenToWorld;
    int releaseListenerId = 0;
    bool isShootingTriggered = false;
    Vector2 shootingDirection;
    Vector2 moveDirection;
    Vector2 shootDirection;
    bool shooting = false;
    int wpIndex = 0;
    bool switchCamShown = false;
};

}  // namespace tanks
