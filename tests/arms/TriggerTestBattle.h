#pragma once
// The tank test battle with a trigger factory on its scene, for the trigger tests.
#include <memory>

#include "agent/Tank.h"
#include "agent/TankTestWorld.h"
#include "arms/triggers/TriggerFactory.h"
#include "arms/triggers/TriggerHealthGiver.h"
#include "arms/triggers/TriggerSoundNotify.h"
#include "arms/triggers/TriggerSystem.h"
#include "arms/triggers/TriggerWeaponGiver.h"

namespace tanks::testing {

struct TriggerTestBattle {
    TankTestWorld battle;
    TriggerFactory& factory = battle.triggerFactory;

    // The tank's trigger test is due in the next trigger system update: one tank update of
    // a trigger period, after which the tank is put back where it stood.
    static void MakeDue(Tank& tank) {
        const Vector2 pos = tank.Pos();
        tank.UpdateGame(0.125f);
        tank.SetPos(pos);
    }
};

}  // namespace tanks::testing
