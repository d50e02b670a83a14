/*
 * Plugs the rocket launcher's constants, rocket and rules into the shared weapon code, and counts
 * down the rounds itself.
 */
#include "arms/weapons/RocketLauncher.h"

#include "agent/BattleContext.h"
#include "agent/Tank.h"
#include "arms/ShotSink.h"
#include "arms/sound/SoundManager.h"
#include "arms/weapons/WeaponRules.h"

namespace tanks {

void RocketLauncher::Init(Tank& ownerOfGun, float range) {
    Weapon::Init(ownerOfGun, range);
    Weapon::Init(ItemType::Rocket, Config::RocketLauncherDefaultRound,
                 Config::RocketLauncherMaxRound, Config::RocketLauncherFireRate,
                 Config::RocketSpeed, ownerOfGun);
}

bool RocketLauncher::ShootAt(Vector2 pos) {
    if (!MayFire(true))
        return false;
    owner->Context().shots->AddRocket(*owner, pos, MaxDist());
    // MayFire(true) has seen at least one round, so this stops at 0, where the next call is
    // refused.
    --roundsLeft;
    // Without sounds the clip is null: the shot is silent, but the cool-down and the sound trigger
    // still happen.
    FinishShot(Config::RocketLauncherSoundRange,
               Sounds() != nullptr ? Sounds()->RocketShot() : nullptr);
    return true;
}

float RocketLauncher::GetDesirability(float distToTarget) {
    return Rate(distToTarget, true);
}

void RocketLauncher::InitializeFuzzyModule() {
    WeaponRules::BuildRocketLauncher(*fuzzyModule);
}

}  // namespace tanks
