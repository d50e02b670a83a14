#include "arms/triggers/TriggerWeaponGiver.h"

#include "agent/Tank.h"
#include "arms/weapons/WeaponSystem.h"
#include "platform/Random.h"

namespace tanks {

TriggerWeaponGiver::TriggerWeaponGiver(SceneObject& transform)
    : TriggerRespawning(transform, TriggerKind::WeaponGiver) {}

void TriggerWeaponGiver::Setup(ItemType wpType, Vector2 pos, int nodeIdx) {
    Trigger::Setup();
    SetPos(pos);
    weaponType = wpType;
    SetScale(1.0f);
    SetGraphNodeIndex(nodeIdx);
    AddCircularTriggerRegion(Pos(), Config::ItemRadius);
    timeBetweenRespawns = Config::WeaponRespawnDelay * Random::Range(0.5f, 1.5f);
}

void TriggerWeaponGiver::Try(Tank& ravenBot) {
    if (!IsActive() || !IsTouchingTrigger(ravenBot.Pos(), ravenBot.BRadius()))
        return;
    ravenBot.GetWeaponSystem().AddWeapon(weaponType);
    DeActivate();
}

}  // namespace tanks
