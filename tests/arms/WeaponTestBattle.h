#pragma once
// The small hand-built battle of the tank tests plus what shots need besides: the trigger
// factory and trigger system (every shot raises a gunshot notification), a camera shake
// that records its requests, and helpers to place tanks exactly and to watch damage.
#include <memory>

#include "agent/TankTestWorld.h"
#include "arms/triggers/TriggerFactory.h"
#include "arms/triggers/TriggerSystem.h"
#include "arms/weapons/WeaponSystem.h"
#include "platform/CameraShake.h"

namespace tanks::testing {

class WeaponTestBattle : public TankTestWorld {
public:
    WeaponTestBattle() {
        world.UseTriggerSystem(&triggers);
        world.SetCameraShake(&shake);
    }
    ~WeaponTestBattle() { world.UseTriggerSystem(nullptr); }

    // A computer tank at pos facing heading (a unit vector) with the given starting weapon.
    Tank& Place(Vector2 pos, Vector2 heading = {1.0f, 0.0f}, Team team = Team::Blue,
                ItemType wp = ItemType::Blaster) {
        Tank& bot = Add(pos, team, nullptr, false, wp);
        bot.SetHeading(heading);
        return bot;
    }

    // A weapon of the kind lent by its pool to owner.
    Weapon& Lend(ItemType kind, Tank& owner) {
        switch (kind) {
            case ItemType::Shotgun:
                return *pools.GetShotGun(owner);
            case ItemType::Rocket:
                return *pools.GetRocketLauncher(owner);
            case ItemType::RailGun:
                return *pools.GetRailGun(owner);
            default:
                return *pools.GetBlaster(owner);
        }
    }

    // Health lost since the tank was full.
    static float Lost(const Tank& bot) { return bot.MaxHealth() - bot.Health(); }

    TriggerSystem triggers{&pools};
    CameraShake shake;
};

}  // namespace tanks::testing
