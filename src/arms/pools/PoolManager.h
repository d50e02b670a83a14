#pragma once
// The pools of the battle scene: one per effect kind, projectile kind and weapon kind,
// plus the gunshot sound notifications. Every pool reuses its idle objects first-in
// first-out and makes a new one only when none is idle. Init makes enough of each in
// advance that a battle in play makes none.
//
// One pool manager per battle scene; the armory and trigger factories it makes its objects
// with are the scene's, handed in, and must outlive it.
#include <memory>
#include <vector>

#include "arms/pools/IdleQueue.h"
#include "arms/pools/PoolEffect.h"
#include "arms/pools/PoolProjectile.h"
#include "arms/pools/PoolWeapon.h"
#include "arms/projectiles/Bolt.h"
#include "arms/projectiles/Pellet.h"
#include "arms/projectiles/Rocket.h"
#include "arms/projectiles/Slug.h"
#include "arms/weapons/Blaster.h"
#include "arms/weapons/RailGun.h"
#include "arms/weapons/RocketLauncher.h"
#include "arms/weapons/ShotGun.h"
#include "platform/Vector3.h"

namespace tanks {

class Projectile;
class Tank;
class Trigger;
class TriggerFactory;
class TriggerSoundNotify;
class Weapon;

class PoolManager {
public:
    // Idle objects made in advance by Init, for each tank of the battle.
    static constexpr int SoundTriggersPerTank = 10;
    static constexpr int WeaponsPerTankPerKind = 1;
    static constexpr int SmallExplosionsPerTank = 6;
    static constexpr int FiredExplosionsPerTank = 3;
    static constexpr int BigExplosionsPerTank = 1;
    // Spare projectiles made in advance, for each tank (see PoolProjectile::MakeSpare).
    static constexpr int BoltsPerTank = 4;
    static constexpr int PelletsPerTank = 12;
    static constexpr int RocketsPerTank = 2;
    static constexpr int SlugsPerTank = 2;

    // Every pool starts empty.
    PoolManager(ArmoryFactory& armory, TriggerFactory& triggers);
    ~PoolManager();
    PoolManager(const PoolManager&) = delete;
    PoolManager& operator=(const PoolManager&) = delete;

    // Makes, for `total` tanks, the idle objects of every pool in advance (the counts per
    // tank above; once, before play). Making them draws nothing from Random; the
    // notifications, being entities, take their identifiers now. Projectiles are made as
    // they are first needed.
    void Init(int total);

    // Effects, shown at pos.
    EffectObject* GetSmallExplosion(Vector3 pos);
    EffectObject* GetBigExplosion(Vector3 pos);
    EffectObject* GetFiredExplosion(Vector3 pos);
    // Hides the effect and gives it back to the first pool whose kind equals its kind; an
    // effect of no known kind is only hidden.
    void RetrieveEffect(EffectObject& effect);

    // Projectiles, aimed from the shooter at target with the weapon's range.
    Bolt* GetBolt(Tank& shooter, Vector2 target, float maxDist);
    Pellet* GetPellet(Tank& shooter, Vector2 target, float maxDist);
    Rocket* GetRocket(Tank& shooter, Vector2 target, float maxDist);
    Slug* GetSlug(Tank& shooter, Vector2 target, float maxDist);
    // Deactivates the projectile and gives it back to the pool of its kind.
    void RetrieveProjectile(Projectile& projectile);

    // A gunshot notification of source's shot, heard within range.
    TriggerSoundNotify* GetSoundTrigger(Tank& source, float range);
    // Deactivates the trigger; a sound notification also goes back to the idle queue.
    void RetrieveTrigger(Trigger& trigger);

    // Weapons prepared for owner with the kind's range (8, 6, 5, 9) and default rounds.
    Blaster* GetBlaster(Tank& owner);
    ShotGun* GetShotGun(Tank& owner);
    RocketLauncher* GetRocketLauncher(Tank& owner);
    RailGun* GetRailGun(Tank& owner);
    // Hides the weapon and gives it back to the pool of its kind.
    void RetrieveWeapon(Weapon& weapon);

    // Destroys the objects of the projectile pools, of the shotgun, rocket launcher and
    // rail gun pools and every sound notification, and empties them.
    void Clear();

    PoolEffect& SmallExpPool() { return smallExpPool; }
    PoolEffect& BigExpPool() { return bigExpPool; }
    PoolEffect& FiredExpPool() { return firedExpPool; }
    PoolProjectile<Bolt>& BoltPool() { return boltPool; }
    PoolProjectile<Pellet>& PelletPool() { return pelletPool; }
    PoolProjectile<Slug>& SlugPool() { return slugPool; }
    PoolProjectile<Rocket>& RocketPool() { return rocketPool; }
    PoolWeapon<Blaster>& BlasterPool() { return blasterPool; }
    PoolWeapon<ShotGun>& ShotgunPool() { return shotgunPool; }
    PoolWeapon<RailGun>& RailgunPool() { return railgunPool; }
    PoolWeapon<RocketLauncher>& RlPool() { return rlPool; }
    const std::vector<TriggerSoundNotify*>& ActiveSoundTriggers() const {
        return activeSoundTriggers;
    }
    const IdleQueue<TriggerSoundNotify>& InactiveSoundTriggers() const {
        return inactiveSoundTriggers;
    }
    // The most sound notifications handed out at once.
    std::size_t SoundTriggerHighWater() const { return soundHighWater; }

private:
    TriggerSoundNotify* MakeSoundTrigger();

    TriggerFactory& triggerFactory;
    PoolEffect smallExpPool;
    PoolEffect bigExpPool;
    PoolEffect firedExpPool;
    PoolProjectile<Bolt> boltPool;
    PoolProjectile<Pellet> pelletPool;
    PoolProjectile<Slug> slugPool;
    PoolProjectile<Rocket> rocketPool;
    std::vector<TriggerSoundNotify*> activeSoundTriggers;
    IdleQueue<TriggerSoundNotify> inactiveSoundTriggers;
    // Every sound notification made, handed out or idle.
    std::vector<std::unique_ptr<TriggerSoundNotify>> soundTriggers;
    std::size_t soundHighWater = 0;
    PoolWeapon<Blaster> blasterPool;
    PoolWeapon<ShotGun> shotgunPool;
    PoolWeapon<RailGun> railgunPool;
    PoolWeapon<RocketLauncher> rlPool;
};

}  // namespace tanks
