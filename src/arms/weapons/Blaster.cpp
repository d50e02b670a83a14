/*
 * Plugs the blaster's constants, bolt and rules into the shared weapon code, which tests readiness
 * before a shot and starts the cool-down after it.
 */
#include "arms/weapons/Blaster.h"

#include "agent/BattleContext.h"
#include "agent/Tank.h"
#include "arms/ShotSink.h"
#include "arms/sound/SoundManager.h"
#include "arms/weapons/WeaponRules.h"

namespace tanks {

void Blaster::Init(Tank& ownerOfGun, float range) {
    Weapon::Init(ownerOfGun, range);
    Weapon::Init(ItemType::Blaster, Config::BlasterDefaultRound, Config::BlasterMaxRound,
                 Config::BlasterFireRate, Config::BoltSpeed, ownerOfGun);
}

bool Blaster::ShootAt(Vector2 pos) {
    if (!MayFire(false))  // a blaster never runs out of rounds
        return false;
    owner->Context().shots->AddBolt(*owner, pos, MaxDist());
    FinishShot(Config::BlasterSoundRange, Sounds() != nullptr ? Sounds()->BlasterShot() : nullptr);
    return true;
}

float Blaster::GetDesirability(float distToTarget) {
    // False keeps the rounds out of the rating: the blaster's module has no AmmoStatus variable to
    // fuzzify them into.
    return Rate(distToTarget, false);
}

void Blaster::InitializeFuzzyModule() {
    WeaponRules::BuildBlaster(*fuzzyModule);
}

}  // namespace tanks
