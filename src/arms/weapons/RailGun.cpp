/*
 * Plugs the rail gun's constants, slug and rules into the shared weapon code, which gates each
 * shot and rates the gun.
 */
#include "arms/weapons/RailGun.h"

#include "agent/BattleContext.h"
#include "agent/Tank.h"
#include "arms/ShotSink.h"
#include "arms/sound/SoundManager.h"
#include "arms/weapons/WeaponRules.h"

namespace tanks {

void RailGun::Init(Tank& ownerOfGun, float range) {
    Weapon::Init(ownerOfGun, range);
    Weapon::Init(ItemType::RailGun, Config::RailGunDefaultRound, Config::RailGunMaxRound,
                 Config::RailGunFireRate, Config::SlugSpeed, ownerOfGun);
}

bool RailGun::ShootAt(Vector2 pos) {
    // Passing this test also means that owner and the shot sink are not null, so the lines below
    // use them unchecked.
    if (!MayFire(true))
        return false;
    owner->Context().shots->AddRailGunSlug(*owner, pos, MaxDist());
    FinishShot(Config::RailGunSoundRange, Sounds() != nullptr ? Sounds()->RailGunShot() : nullptr);
    return true;
}

float RailGun::GetDesirability(float distToTarget) {
    return Rate(distToTarget, true);
}

void RailGun::InitializeFuzzyModule() {
    WeaponRules::BuildRailGun(*fuzzyModule);
}

}  // namespace tanks
