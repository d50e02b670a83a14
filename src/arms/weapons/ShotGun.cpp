/*
 * Fires a fan of pellets centred on the aim, and leaves the shot test, cool-down and rating to the
 * shared weapon code.
 */
#include "arms/weapons/ShotGun.h"

#include "agent/BattleContext.h"
#include "agent/Tank.h"
#include "arms/ShotSink.h"
#include "arms/sound/SoundManager.h"
#include "arms/weapons/WeaponRules.h"
#include "space/geometry/Transformation.h"

namespace tanks {

void ShotGun::Init(Tank& ownerOfGun, float range) {
    Weapon::Init(ownerOfGun, range);
    Weapon::Init(ItemType::Shotgun, Config::ShotGunDefaultRound, Config::ShotGunMaxRound,
                 Config::ShotGunFireRate, Config::PelletSpeed, ownerOfGun);
    angleBtwBall = 15.0f;
}

bool ShotGun::ShootAt(Vector2 pos) {
    if (!MayFire(true))
        return false;
    const Vector2 from = owner->Pos();
    Vector2 toAim = pos - from;
    if (toAim.Normalized().ExactlyEquals(Vector2::Zero()))
        toAim = owner->Heading();  // aimed at its own centre: the fan opens along the turret
    for (int i = 0; i < NbBallsInShell; ++i) {
        // Starts half the fan to the left of centre and adds one step per pellet: with 15 degrees
        // and 3 pellets, -15 * 2 / 2 = -15, then 0, then 15.
        const float degrees =
            -angleBtwBall * static_cast<float>(NbBallsInShell - 1) / 2.0f + angleBtwBall * i;
        // The offset from the tank is rotated, not the world position, so every aim point stays as
        // far away as pos; the factor turns degrees into radians.
        const Vector2 aim =
            from + Transformation::Vec2DRotateAroundOrigin(toAim, degrees * 0.017453292f);
        owner->Context().shots->AddShotGunPellet(*owner, aim, MaxDist(), i == 0);
    }
    // Outside the loop, so the whole fan costs one cool-down and makes one sound.
    FinishShot(Config::ShotGunSoundRange, Sounds() != nullptr ? Sounds()->ShotgunShot() : nullptr);
    return true;
}

float ShotGun::GetDesirability(float distToTarget) {
    return Rate(distToTarget, true);
}

void ShotGun::InitializeFuzzyModule() {
    WeaponRules::BuildShotGun(*fuzzyModule);
}

}  // namespace tanks
