/*
 * Holds the weapons a tank has on loan and turns what its targeting system reports into shots.
 * After construction the weapon in hand changes only in ChangeWeapon and SelectWeapon, and both
 * finish with SwapShown so that the visible weapon follows. A bot's shot runs through
 * TakeAimAndShoot: UpdateAiming decides whether to go on, the aim is led if need be, the turret
 * turns, noise is added and ShootAt fires. lastAim is filled along the way and steers nothing
 * here.
 */
#include "arms/weapons/WeaponSystem.h"

#include "agent/BattleContext.h"
#include "agent/Tank.h"
#include "arms/pools/PoolManager.h"
#include "arms/weapons/Weapon.h"
#include "brain/TargetingSystem.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "space/geometry/Transformation.h"

namespace tanks {

WeaponSystem::WeaponSystem(Tank& ownerTank, ItemType defaultWeapon, float reaction, float noise,
                           float aimPersistence)
    : owner(ownerTank),
      defaultWp(defaultWeapon),
      reactionTime(reaction),
      aimNoise(noise),
      timeAimPersistence(aimPersistence) {
    // Init already reads the owner's Context(), so the tank must have its context before it builds
    // its weapon system.
    Init();
}

WeaponSystem::~WeaponSystem() = default;

void WeaponSystem::Init() {
    currentWeapon = GetWeapon(defaultWp);
    // The kinds must be in the table before FindSlot runs, because it matches on them. The slot
    // then shares the pointer held in currentWeapon.
    for (std::size_t i = 0; i < Config::WeaponTypes.size(); ++i)
        weaponMap[i] = {Config::WeaponTypes[i], nullptr};
    if (Slot* slot = FindSlot(defaultWp))
        slot->second = currentWeapon;
}

// Each successful call takes a weapon from a pool, so the caller has to store it or give it back.
// Without pools, or for a kind that is no weapon, the result is null.
Weapon* WeaponSystem::GetWeapon(ItemType weaponType) const {
    PoolManager* pools = owner.Context().pools;
    if (!pools)
        return nullptr;
    switch (weaponType) {
        case ItemType::Blaster:
            return pools->GetBlaster(owner);
        case ItemType::Shotgun:
            return pools->GetShotGun(owner);
        case ItemType::Rocket:
            return pools->GetRocketLauncher(owner);
        case ItemType::RailGun:
            return pools->GetRailGun(owner);
        default:
            return nullptr;
    }
}

WeaponSystem::Slot* WeaponSystem::FindSlot(ItemType weaponType) {
    for (Slot& slot : weaponMap)
        if (slot.first == weaponType)
            return &slot;
    return nullptr;
}

const WeaponSystem::Slot* WeaponSystem::FindSlot(ItemType weaponType) const {
    for (const Slot& slot : weaponMap)
        if (slot.first == weaponType)
            return &slot;
    return nullptr;
}

Weapon* WeaponSystem::GetWeaponFromInventory(ItemType weaponType) const {
    const Slot* slot = FindSlot(weaponType);
    return slot ? slot->second : nullptr;
}

void WeaponSystem::AddWeapon(ItemType weaponType) {
    Slot* slot = FindSlot(weaponType);
    // The slot is looked up first so that nothing is drawn from a pool for a kind that has no
    // place here.
    Weapon* added = slot ? GetWeapon(weaponType) : nullptr;
    if (!added)
        return;
    if (slot->second) {
        // The rounds are read before the weapon goes back, since after that it is no longer this
        // tank's. A non-null weapon also proves that pools is set.
        slot->second->IncrementRounds(added->RoundsRemaining());
        owner.Context().pools->RetrieveWeapon(*added);
    } else {
        if (added != currentWeapon)
            added->Deactivate();
        slot->second = added;
    }
    if (owner.IsTracked())
        owner.Context().Events().AmmoChanged(*slot->second, slot->second == currentWeapon);
}

// Leaves currentWeapon untouched, so the weapon removed must not be the one in hand. Reset
// therefore switches to the default weapon first.
void WeaponSystem::RemoveWeapon(ItemType wpType) {
    Slot* slot = FindSlot(wpType);
    if (!slot || !slot->second)
        return;
    owner.Context().pools->RetrieveWeapon(*slot->second);
    slot->second = nullptr;
}

void WeaponSystem::SwapShown(Weapon* previous) {
    // Without this return an unchanged weapon would be activated and then hidden by the Deactivate
    // below.
    if (currentWeapon == previous)
        return;
    if (currentWeapon)
        currentWeapon->Activate();
    if (previous)
        previous->Deactivate();
}

void WeaponSystem::ChangeWeapon(ItemType weaponType) {
    Weapon* chosen = GetWeaponFromInventory(weaponType);
    if (!chosen)
        return;
    Weapon* previous = currentWeapon;
    currentWeapon = chosen;
    SwapShown(previous);
}

void WeaponSystem::Reset() {
    ChangeWeapon(defaultWp);
    // SwapShown does nothing when the default weapon was in hand already, so it is activated here
    // in either case.
    if (currentWeapon)
        currentWeapon->Activate();
    if (currentWeapon)
        owner.Context().Events().WeaponChanged(*currentWeapon);
    for (ItemType kind : Config::WeaponTypes)
        if (kind != defaultWp)
            RemoveWeapon(kind);
    // Puts the record's times back to -1, so no aim of the last match is taken for one of the new
    // match.
    lastAim = AimRecord{};
    lastChoiceDistance = -1.0f;
}

void WeaponSystem::SelectWeapon() {
    Weapon* previous = currentWeapon;
    const TargetingSystem& targeting = owner.GetTargetingSystem();
    lastChoiceDistance = -1.0f;
    if (targeting.IsTargetPresent()) {
        const float distToTarget = Vector2::Distance(owner.Pos(), targeting.GetTarget()->Pos());
        lastChoiceDistance = distToTarget;
        // A weapon must rate strictly above this floor to be taken; if none does, the weapon in
        // hand stays. Scores of 20, 50 and 50 pick the second slot, as the third is not greater.
        float best = Weapon::LowestDesirability;
        for (const Slot& slot : weaponMap) {
            if (!slot.second)
                continue;
            const float d = slot.second->GetDesirability(distToTarget);
            if (d > best) {
                best = d;
                currentWeapon = slot.second;
            }
        }
    } else if (Weapon* fallback = GetWeaponFromInventory(defaultWp)) {
        currentWeapon = fallback;
    }
    SwapShown(previous);
}

// With a persistence of 1 s, a target out of view for 0.4 s is still aimed at, while one hidden
// for exactly 1 s is dropped.
bool WeaponSystem::UpdateAiming() {
    const TargetingSystem& targeting = owner.GetTargetingSystem();
    if (targeting.IsTargetShootable())
        isAimingTarget = true;
    else if (targeting.IsTargetPresent())
        isAimingTarget = targeting.GetTimeTargetHasBeenOutOfView() < timeAimPersistence;
    else
        isAimingTarget = false;
    return isAimingTarget;
}

bool WeaponSystem::TakeAimAndShoot() {
    if (!UpdateAiming() || !currentWeapon)
        return false;
    const TargetingSystem& targeting = owner.GetTargetingSystem();
    Vector2 aim = targeting.GetTarget()->Pos();
    const ItemType kind = currentWeapon->Type();
    const bool slowProjectile = kind == ItemType::Blaster || kind == ItemType::Rocket;
    // Recorded before the checks below, so the record is renewed even when no shot follows.
    lastAim.time = Clock::Main().Time();
    lastAim.target = aim;
    lastAim.led = slowProjectile;
    if (slowProjectile)
        aim = PredictFuturePositionOfTarget();
    lastAim.aimPoint = aim;
    // Turning comes before the reaction check, so the turret already follows the target while the
    // reaction time runs.
    if (!owner.RotateHeadingToFacePosition(aim))
        return false;
    if (targeting.GetTimeTargetHasBeenVisible() <= reactionTime)
        return false;
    // The led point may lie behind a wall although the target itself is in view.
    if (slowProjectile && !owner.HasLOSto(aim))
        return false;
    return ShootAt(AddNoiseToAim(aim));
}

Vector2 WeaponSystem::LeadTarget(Vector2 targetPos, Vector2 ownerPos, Vector2 heading, float speed,
                                 float maxSpeed, float projectileSpeed) {
    // For a target 100 away, a maximum speed of 100 and a projectile speed of 300, the look-ahead
    // is 100 / 400 = 0.25 s; at speed 50 the aim moves 12.5 along the heading. The sum of the two
    // speeds must not be zero.
    const float lookAhead = (targetPos - ownerPos).Length() / (projectileSpeed + maxSpeed);
    return targetPos + heading * lookAhead * speed;
}

Vector2 WeaponSystem::TurnAim(Vector2 ownerPos, Vector2 aimingPos, float angle) {
    // Rotation works about the origin, so the owner's position is subtracted first and added back.
    // Turning (20, 10) about (10, 10) by half a circle gives (0, 10).
    return ownerPos + Transformation::Vec2DRotateAroundOrigin(aimingPos - ownerPos, angle);
}

// Needs a target and a weapon in hand; TakeAimAndShoot has checked both.
Vector2 WeaponSystem::PredictFuturePositionOfTarget() const {
    const Tank& target = *owner.GetTargetingSystem().GetTarget();
    return LeadTarget(target.Pos(), owner.Pos(), target.Heading(), target.Speed(),
                      target.MaxSpeed(), currentWeapon->MaxProjectileSpeed());
}

Vector2 WeaponSystem::AddNoiseToAim(Vector2 aimingPos) {
    // The noise is an angle, so the miss grows with distance: 0.1 rad is about 5 units off at 50
    // and about 20 at 200.
    lastAim.noiseAngle = Random::Range(-aimNoise, aimNoise);
    lastAim.noiseTime = Clock::Main().Time();
    lastAim.noisyPoint = TurnAim(owner.Pos(), aimingPos, lastAim.noiseAngle);
    return lastAim.noisyPoint;
}

bool WeaponSystem::ShootAt(Vector2 pos) {
    if (!currentWeapon)
        return false;
    const bool result = currentWeapon->ShootAt(pos);
    // Sent after the attempt, whether or not it succeeded, so the listener sees the weapon as the
    // shot left it.
    if (owner.IsTracked())
        owner.Context().Events().AmmoChanged(*currentWeapon, true);
    return result;
}

bool WeaponSystem::ShootAtWithNoise(Vector2 pos) {
    return ShootAt(AddNoiseToAim(pos));
}

int WeaponSystem::GetAmmoRemainingForWeapon(ItemType weaponType) const {
    const Weapon* wp = GetWeaponFromInventory(weaponType);
    return wp ? wp->RoundsRemaining() : 0;
}

}  // namespace tanks
