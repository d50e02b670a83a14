/*
 * Places a weapon item on a node and, when a tank that may take it tries it, hands over the
 * weapon, reports the pick-up and deactivates the item.
 */
#include "arms/triggers/TriggerWeaponGiver.h"

#include "agent/BattleContext.h"
#include "agent/BattleObserver.h"
#include "agent/BattleStats.h"
#include "agent/Tank.h"
#include "arms/weapons/WeaponSystem.h"
#include "platform/Random.h"

namespace tanks {

TriggerWeaponGiver::TriggerWeaponGiver(SceneObject& transform)
    : TriggerRespawning(transform, TriggerKind::WeaponGiver) {}

void TriggerWeaponGiver::Setup(ItemType wpType, Vector2 pos, int nodeIdx) {
    PlaceItem(pos, nodeIdx);
    weaponType = wpType;
    // Drawn anew on each Setup: a base of 75 gives a delay between 37.5 and 112.5.
    timeBetweenRespawns = Config::WeaponRespawnDelay * Random::Range(0.5f, 1.5f);
}

void TriggerWeaponGiver::Try(Tank& tank) {
    if (!CanBeTakenBy(tank))
        return;
    const float healthBefore = tank.Health();
    tank.GetWeaponSystem().AddWeapon(weaponType);
    if (BattleStats* stats = tank.Context().stats)
        stats->RecordItem(tank, weaponType);
    if (BattleObserver* observer = tank.Context().observer)
        observer->ItemPicked(tank, weaponType, healthBefore);
    DeActivate();
}

}  // namespace tanks
