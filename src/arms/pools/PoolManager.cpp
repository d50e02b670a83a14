/*
 * Lends and takes back everything a battle creates in quantity: weapons, projectiles, effects and
 * sound triggers. A Get call reuses an idle object or makes a new one, and the matching Retrieve
 * call switches the object off and queues it for reuse. Weapons, projectiles and effects go
 * through typed pools, while sound triggers are tracked here in an owning list plus active and
 * inactive lists of plain pointers. Calling Init beforehand moves most of the allocation to the
 * start of the battle.
 */
#include "arms/pools/PoolManager.h"

#include <algorithm>

#include "arms/triggers/TriggerFactory.h"
#include "arms/triggers/TriggerSoundNotify.h"

namespace tanks {

// The lambdas keep a reference to the armory and call it whenever an effect pool runs dry, so the
// armory must outlive this manager. The type strings must equal the armory's effect template
// names, since RetrieveEffect compares them.
PoolManager::PoolManager(ArmoryFactory& armory, TriggerFactory& triggers)
    : triggerFactory(triggers),
      smallExpPool([&armory] { return armory.CreateSmallExplosion(); }, "SmallExplosion"),
      bigExpPool([&armory] { return armory.CreateBigExplosion(); }, "BigExplosion"),
      firedExpPool([&armory] { return armory.CreateFiredExplosion(); }, "FiredExplosion"),
      boltPool(armory),
      pelletPool(armory),
      slugPool(armory),
      rocketPool(armory),
      blasterPool(armory),
      shotgunPool(armory),
      railgunPool(armory),
      rlPool(armory) {}

PoolManager::~PoolManager() = default;

// Ownership goes to soundTriggers; the pointer returned is not yet in the active or inactive list,
// so the caller must add it to one of them.
TriggerSoundNotify* PoolManager::MakeSoundTrigger() {
    std::unique_ptr<TriggerSoundNotify> made = triggerFactory.CreateSound();
    TriggerSoundNotify* raw = made.get();
    soundTriggers.push_back(std::move(made));
    return raw;
}

// Stocks the pools in proportion to the number of tanks: with total 4 and a per-tank count of 3,
// 12 objects are prepared. These counts are a starting stock and not a limit, since the effect
// pools and the sound triggers grow on demand.
void PoolManager::Init(int total) {
    const auto perTank = [total](int count) { return static_cast<std::size_t>(total * count); };
    const std::size_t sounds = perTank(SoundTriggersPerTank);
    soundTriggers.reserve(sounds);
    inactiveSoundTriggers.reserve(sounds);
    for (std::size_t i = 0; i < sounds; ++i) {
        TriggerSoundNotify* trigger = MakeSoundTrigger();
        trigger->Deactivate();
        inactiveSoundTriggers.push_back(trigger);
    }
    // Room for every trigger made so far means that lending them all at once does not reallocate
    // this list.
    activeSoundTriggers.reserve(soundTriggers.size());
    blasterPool.MakeIdle(perTank(WeaponsPerTankPerKind));
    shotgunPool.MakeIdle(perTank(WeaponsPerTankPerKind));
    rlPool.MakeIdle(perTank(WeaponsPerTankPerKind));
    railgunPool.MakeIdle(perTank(WeaponsPerTankPerKind));
    smallExpPool.MakeIdle(perTank(SmallExplosionsPerTank));
    firedExpPool.MakeIdle(perTank(FiredExplosionsPerTank));
    bigExpPool.MakeIdle(perTank(BigExplosionsPerTank));
    boltPool.MakeSpare(perTank(BoltsPerTank));
    pelletPool.MakeSpare(perTank(PelletsPerTank));
    rocketPool.MakeSpare(perTank(RocketsPerTank));
    slugPool.MakeSpare(perTank(SlugsPerTank));
}

EffectObject* PoolManager::GetSmallExplosion(Vector3 pos) {
    return smallExpPool.Get(pos);
}

EffectObject* PoolManager::GetBigExplosion(Vector3 pos) {
    return bigExpPool.Get(pos);
}

EffectObject* PoolManager::GetFiredExplosion(Vector3 pos) {
    return firedExpPool.Get(pos);
}

// The effect is hidden first, whatever its type. Returning it twice is harmless, because
// Pool::Retrieve ignores an object that is not handed out.
void PoolManager::RetrieveEffect(EffectObject& effect) {
    effect.Hide();
    for (PoolEffect* pool : {&smallExpPool, &bigExpPool, &firedExpPool}) {
        if (effect.Type() == pool->Type()) {
            pool->Retrieve(&effect);
            return;
        }
    }
}

Bolt* PoolManager::GetBolt(Tank& shooter, Vector2 target, float maxDist) {
    return boltPool.Get(shooter, target, maxDist);
}

Pellet* PoolManager::GetPellet(Tank& shooter, Vector2 target, float maxDist) {
    return pelletPool.Get(shooter, target, maxDist);
}

Rocket* PoolManager::GetRocket(Tank& shooter, Vector2 target, float maxDist) {
    return rocketPool.Get(shooter, target, maxDist);
}

Slug* PoolManager::GetSlug(Tank& shooter, Vector2 target, float maxDist) {
    return slugPool.Get(shooter, target, maxDist);
}

// The caller holds only the base type, so the dynamic type picks the pool. A projectile matching
// none of the four kinds is deactivated and nothing more.
void PoolManager::RetrieveProjectile(Projectile& projectile) {
    projectile.Deactivate();
    if (auto* bolt = dynamic_cast<Bolt*>(&projectile))
        boltPool.Retrieve(bolt);
    else if (auto* pellet = dynamic_cast<Pellet*>(&projectile))
        pelletPool.Retrieve(pellet);
    else if (auto* slug = dynamic_cast<Slug*>(&projectile))
        slugPool.Retrieve(slug);
    else if (auto* rocket = dynamic_cast<Rocket*>(&projectile))
        rocketPool.Retrieve(rocket);
}

TriggerSoundNotify* PoolManager::GetSoundTrigger(Tank& source, float range) {
    TriggerSoundNotify* trigger = nullptr;
    // Idle triggers are reused from the front and returned at the back, so the one idle longest
    // goes first. Only a reused trigger is activated here, undoing the Deactivate from Init or
    // RetrieveTrigger.
    if (!inactiveSoundTriggers.empty()) {
        trigger = inactiveSoundTriggers.front();
        inactiveSoundTriggers.pop_front();
        trigger->Activate();
    } else {
        trigger = MakeSoundTrigger();
    }
    activeSoundTriggers.push_back(trigger);
    // Updated after the push so that the new trigger counts: a sixth one active at once raises a
    // mark of 5 to 6.
    soundHighWater = std::max(soundHighWater, activeSoundTriggers.size());
    trigger->Setup(source, range);
    return trigger;
}

// Any kind of trigger may be passed in, but only sound triggers are pooled; others are just
// deactivated.
void PoolManager::RetrieveTrigger(Trigger& trigger) {
    trigger.Deactivate();
    auto* sound = dynamic_cast<TriggerSoundNotify*>(&trigger);
    if (!sound)
        return;
    auto it = std::find(activeSoundTriggers.begin(), activeSoundTriggers.end(), sound);
    if (it == activeSoundTriggers.end())
        return;  // not handed out: already idle, or not one of ours
    activeSoundTriggers.erase(it);
    inactiveSoundTriggers.push_back(sound);
}

// Each weapon getter lends the weapon to its owner with the Config distance of a projectile kind:
// bolt, pellet, rocket or slug.
Blaster* PoolManager::GetBlaster(Tank& owner) {
    return blasterPool.Get(owner, Config::BoltDist);
}

ShotGun* PoolManager::GetShotGun(Tank& owner) {
    return shotgunPool.Get(owner, Config::PelletDist);
}

RocketLauncher* PoolManager::GetRocketLauncher(Tank& owner) {
    return rlPool.Get(owner, Config::RocketDist);
}

RailGun* PoolManager::GetRailGun(Tank& owner) {
    return railgunPool.Get(owner, Config::SlugDist);
}

// Deactivation comes before queueing, so a weapon waiting in a pool is already switched off.
void PoolManager::RetrieveWeapon(Weapon& weapon) {
    weapon.Deactivate();
    if (auto* railGun = dynamic_cast<RailGun*>(&weapon))
        railgunPool.Retrieve(railGun);
    else if (auto* blaster = dynamic_cast<Blaster*>(&weapon))
        blasterPool.Retrieve(blaster);
    else if (auto* shotGun = dynamic_cast<ShotGun*>(&weapon))
        shotgunPool.Retrieve(shotGun);
    else if (auto* launcher = dynamic_cast<RocketLauncher*>(&weapon))
        rlPool.Retrieve(launcher);
}

void PoolManager::Clear() {
    boltPool.Clear();
    pelletPool.Clear();
    slugPool.Clear();
    rocketPool.Clear();
    railgunPool.Clear();
    shotgunPool.Clear();
    rlPool.Clear();
    // The plain pointer lists are emptied before the owning list, so neither is left pointing at
    // destroyed triggers.
    activeSoundTriggers.clear();
    inactiveSoundTriggers.clear();
    soundTriggers.clear();  // a trigger takes its object out of the scene as it goes
}

}  // namespace tanks
