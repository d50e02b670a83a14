// The world's shots and effects: projectiles and effects from their pools into the world's
// lists, the muzzle flash, and the camera shake when the player's tank fires.
#include "agent/BattleObserver.h"
#include "agent/BattleStats.h"
#include "agent/Tank.h"
#include "arms/pools/PoolManager.h"
#include "core/World.h"
#include "platform/CameraShake.h"
#include "platform/SceneObject.h"

namespace tanks {
namespace {

// The shake of a bolt or a shotgun shell fired by the player's tank.
constexpr float ShotShakeMagnitude = 0.05f;
constexpr float ShotShakeDuration = 0.15f;

// The muzzle in 3D: the shot point's world position and height.
Vector3 MuzzleOf(const Tank& shooter) {
    const SceneObject* shot = shooter.ShotTransform();
    if (!shot)
        return Vector3(shooter.Pos());
    return Vector3(shot->WorldPosition(), shot->WorldZ());
}

// Puts a projectile lent by its pool (null when none could be made) into the live list.
void LaunchInto(std::vector<Projectile*>& projectiles, Projectile* projectile) {
    if (projectile)
        projectiles.push_back(projectile);
}

}  // namespace

void World::RecordShot(const Tank& shooter, ItemType weapon, Vector2 target) {
    if (context.stats)
        context.stats->RecordShot(shooter, weapon);
    if (context.observer)
        context.observer->Shot(shooter, weapon, target);
}

void World::AddBolt(Tank& shooter, Vector2 target, float maxDist) {
    PoolManager* pools = context.pools;
    if (!pools)
        return;
    LaunchInto(projectiles, pools->GetBolt(shooter, target, maxDist));
    RecordShot(shooter, ItemType::Blaster, target);
    AddFiredExplosion(MuzzleOf(shooter), shooter, target);
    if (&shooter == userEntity && screenShake)
        screenShake->Shake(shooter.Pos(), ShotShakeMagnitude, ShotShakeDuration);
}

void World::AddShotGunPellet(Tank& shooter, Vector2 target, float maxDist, bool effect) {
    PoolManager* pools = context.pools;
    if (!pools)
        return;
    LaunchInto(projectiles, pools->GetPellet(shooter, target, maxDist));
    if (!effect)
        return;
    RecordShot(shooter, ItemType::Shotgun, target);  // one shell, the first pellet
    AddFiredExplosion(MuzzleOf(shooter), shooter, target);
    if (&shooter == userEntity && screenShake)
        screenShake->Shake(shooter.Pos(), ShotShakeMagnitude, ShotShakeDuration);
}

void World::AddRocket(Tank& shooter, Vector2 target, float maxDist) {
    if (PoolManager* pools = context.pools) {
        LaunchInto(projectiles, pools->GetRocket(shooter, target, maxDist));
        RecordShot(shooter, ItemType::Rocket, target);
        AddFiredExplosion(MuzzleOf(shooter), shooter, target);
    }
}

void World::AddRailGunSlug(Tank& shooter, Vector2 target, float maxDist) {
    if (PoolManager* pools = context.pools) {
        LaunchInto(projectiles, pools->GetSlug(shooter, target, maxDist));
        RecordShot(shooter, ItemType::RailGun, target);
        AddFiredExplosion(MuzzleOf(shooter), shooter, target);
    }
}

void World::AddSmallExplosion(Vector3 pos) {
    if (PoolManager* pools = context.pools)
        if (EffectObject* effect = pools->GetSmallExplosion(pos))
            effects.push_back(effect);
}

void World::AddBigExplosion(Vector3 pos) {
    if (PoolManager* pools = context.pools)
        if (EffectObject* effect = pools->GetBigExplosion(pos))
            effects.push_back(effect);
}

void World::AddFiredExplosion(Vector3 pos, Tank& shooter, Vector2 /*target*/) {
    PoolManager* pools = context.pools;
    if (!pools)
        return;
    if (EffectObject* effect = pools->GetFiredExplosion(pos)) {
        effect->SetParent(shooter.Root());  // the flash moves with the tank
        effects.push_back(effect);
    }
}

}  // namespace tanks
