// The world's items and gunshot notifications.
#include "arms/pools/PoolManager.h"
#include "arms/triggers/TriggerFactory.h"
#include "arms/triggers/TriggerHealthGiver.h"
#include "arms/triggers/TriggerSoundNotify.h"
#include "arms/triggers/TriggerSystem.h"
#include "arms/triggers/TriggerWeaponGiver.h"
#include "core/World.h"
#include "space/map/ArenaMap.h"
#include "space/map/Node.h"

namespace tanks {
namespace {

// The identifier of the grid node under pos, or -1 off the grid or without a map.
int NodeIndexAt(const ArenaMap* map, Vector2 pos) {
    const Node* node = map != nullptr ? map->NodeFromWorldPoint(pos, true) : nullptr;
    return node != nullptr ? node->id : -1;
}

}  // namespace

void World::CreateTriggers() {
    if (!setup.hasItems)
        return;
    for (Vector2 point : healthSpawn)
        AddHealthTrigger(Config::HealthRestoreValue, point);
    // The kind is stored as a number in the map file, truncated to an ItemType.
    for (Vector3 point : weaponSpawn) {
        AddWeaponTrigger(static_cast<ItemType>(static_cast<int>(point.z)), point.XY());
    }
}

void World::AddHealthTrigger(float health, Vector2 pos) {
    if (triggerSystem == nullptr || itemFactory == nullptr)
        return;
    triggerSystem->Register(itemFactory->CreateHealth(health, pos, NodeIndexAt(context.map, pos)));
}

void World::AddWeaponTrigger(ItemType wpType, Vector2 pos) {
    if (triggerSystem == nullptr || itemFactory == nullptr)
        return;
    triggerSystem->Register(itemFactory->CreateWeapon(wpType, pos, NodeIndexAt(context.map, pos)));
}

void World::AddSoundTrigger(Tank& source, float range) {
    PoolManager* pools = context.pools;
    if (triggerSystem == nullptr || pools == nullptr)
        return;
    if (TriggerSoundNotify* trigger = pools->GetSoundTrigger(source, range)) {
        triggerSystem->Register(*trigger);
    }
}

}  // namespace tanks
