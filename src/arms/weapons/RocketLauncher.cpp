#include "arms/weapons/RocketLauncher.h"

#include "arms/sound/SoundManager.h"
#include "arms/weapons/WeaponRules.h"
#include "core/World.h"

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
    World::Instance()->AddRocket(*owner, pos, MaxDist());
    --roundsLeft;
    FinishShot(Config::RocketLauncherSoundRange, SoundManager::Sound3());
    return true;
}

float RocketLauncher::GetDesirability(float distToTarget) {
    return Rate(distToTarget, true);
}

void RocketLauncher::InitializeFuzzyModule() {
    WeaponRules::BuildRocketLauncher(*fuzzyModule);
}

}  // namespace tanks
