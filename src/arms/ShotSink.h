#pragma once
// Where weapons put what they fire and what they set off: projectiles from their pools,
// effects, and the gunshot notifications other tanks hear. The world is the sink of a
// real battle.
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace tanks {

class Tank;

class ShotSink {
public:
    virtual ~ShotSink() = default;

    // A projectile aimed at target with the weapon's range [Units: world units], and its
    // muzzle flash; `effect` is false for the shotgun's pellets after the first.
    virtual void AddBolt(Tank& shooter, Vector2 target, float maxDist) = 0;
    virtual void AddShotGunPellet(Tank& shooter, Vector2 target, float maxDist, bool effect) = 0;
    virtual void AddRocket(Tank& shooter, Vector2 target, float maxDist) = 0;
    virtual void AddRailGunSlug(Tank& shooter, Vector2 target, float maxDist) = 0;
    // Effects at pos; the muzzle flash follows the shooter.
    virtual void AddSmallExplosion(Vector3 pos) = 0;
    virtual void AddBigExplosion(Vector3 pos) = 0;
    virtual void AddFiredExplosion(Vector3 pos, Tank& shooter, Vector2 target) = 0;
    // A gunshot notification of source's shot, heard within range.
    virtual void AddSoundTrigger(Tank& source, float range) = 0;
};

}  // namespace tanks
