#pragma once
// A tank's weapons: the inventory of one slot per weapon kind, the weapon in hand, and the
// aiming of a computer-driven tank (weapon choice by desirability, turning the turret,
// reaction time, aim persistence, leading a moving target and aim noise).
//
// The inventory always holds the four kinds Blaster, Shotgun, Rocket and RailGun, in that
// order; a slot holds a weapon or nothing. Weapons are lent by the pool manager and given
// back to it when a slot is emptied; the default weapon's slot is never emptied.
// Units: times in seconds of the game clock, angles in radians.
#include <array>
#include <utility>

#include "platform/Vector2.h"
#include "vocabulary/Config.h"

namespace tanks {

class Tank;
class Weapon;

class WeaponSystem {
public:
    using Slot = std::pair<ItemType, Weapon*>;

    // A bot's last aim, kept for onlookers (keeping it changes nothing in the battle).
    struct AimRecord {
        float time = -1.0f;       // match clock of the last aim; -1 before the first
        Vector2 target;           // where the target stood then
        Vector2 aimPoint;         // the point aimed at: led for the slow projectiles
        bool led = false;         // aimPoint leads the target
        float noiseTime = -1.0f;  // match clock of the last aim with noise added
        Vector2 noisyPoint;       // where that aim pointed once the noise was added
        float noiseAngle = 0.0f;  // [radians] the noise drawn, within +-AimNoise()
    };

    // Takes the default weapon from its pool and puts it in hand.
    WeaponSystem(Tank& owner, ItemType defaultWp, float reactionTime, float aimNoise,
                 float timeAimPersistence);
    ~WeaponSystem();
    WeaponSystem(const WeaponSystem&) = delete;
    WeaponSystem& operator=(const WeaponSystem&) = delete;

    // The weapon in a slot, or null.
    Weapon* GetWeaponFromInventory(ItemType weaponType) const;
    // A picked-up weapon: tops up the carried one (the new one goes back to its pool) or
    // fills the empty slot (hidden unless it is the weapon in hand).
    void AddWeapon(ItemType weaponType);
    // Takes the weapon of that slot in hand; an empty slot changes nothing.
    void ChangeWeapon(ItemType weaponType);
    // For the next match: the default weapon in hand and every other slot emptied.
    void Reset();
    // A bot's weapon choice: the most desirable carried weapon for the distance to the
    // target (ties keep the earlier kind), or the default weapon without a target.
    void SelectWeapon();
    // A bot's aiming and firing; true when a shot was fired.
    bool TakeAimAndShoot();
    // Fires the weapon in hand at pos and refreshes the HUD for a tracked tank.
    bool ShootAt(Vector2 pos);
    // ShootAt with the aim spoiled by a random angle of at most aimNoise.
    bool ShootAtWithNoise(Vector2 pos);
    // Rounds of the slot's weapon; 0 for an empty slot, -1 for unlimited.
    int GetAmmoRemainingForWeapon(ItemType weaponType) const;

    bool IsAimingTarget() const { return isAimingTarget; }
    Weapon* CurrentWeapon() const { return currentWeapon; }
    ItemType DefaultWp() const { return defaultWp; }
    float ReactionTime() const { return reactionTime; }
    float AimNoise() const { return aimNoise; }
    float TimeAimPersistence() const { return timeAimPersistence; }
    const AimRecord& LastAim() const { return lastAim; }
    // The distance to the target at the last weapon choice, at which each carried weapon's
    // LastDesirabilityScore was rated; -1 when the last choice had no target.
    float LastChoiceDistance() const { return lastChoiceDistance; }
    // The slots in their fixed order Blaster, Shotgun, Rocket, RailGun.
    const std::array<Slot, 4>& Inventory() const { return weaponMap; }

    // Where a target at targetPos moving along heading at speed will be when a projectile
    // of projectileSpeed from ownerPos reaches it (the look-ahead divides by the sum of the
    // projectile's and the target's maximum speed).
    static Vector2 LeadTarget(Vector2 targetPos, Vector2 ownerPos, Vector2 heading, float speed,
                              float maxSpeed, float projectileSpeed);
    // aimingPos turned about ownerPos by angle radians (the distance is kept).
    static Vector2 TurnAim(Vector2 ownerPos, Vector2 aimingPos, float angle);

private:
    void Init();
    Weapon* GetWeapon(ItemType weaponType) const;
    Slot* FindSlot(ItemType weaponType);
    const Slot* FindSlot(ItemType weaponType) const;
    void RemoveWeapon(ItemType wpType);
    // Shows the new weapon in hand and hides the previous one when they differ.
    void SwapShown(Weapon* previous);
    // Whether to keep aiming: shootable target, or one lost for less than the persistence.
    bool UpdateAiming();
    Vector2 PredictFuturePositionOfTarget() const;
    Vector2 AddNoiseToAim(Vector2 aimingPos);

    std::array<Slot, 4> weaponMap{};
    Tank& owner;
    ItemType defaultWp;
    float reactionTime;
    float aimNoise;
    float timeAimPersistence;
    bool isAimingTarget = false;
    Weapon* currentWeapon = nullptr;
    AimRecord lastAim;
    float lastChoiceDistance = -1.0f;
};

}  // namespace tanks
