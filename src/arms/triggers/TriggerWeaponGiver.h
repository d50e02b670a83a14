#pragma once
// A weapon item: gives its weapon (or its rounds) to the first tank that touches it, then
// respawns. It starts shown.
#include "arms/triggers/TriggerRespawning.h"
#include "vocabulary/Config.h"

namespace tanks {

class TriggerWeaponGiver : public TriggerRespawning {
public:
    explicit TriggerWeaponGiver(SceneObject& transform);

    // At pos on the node nodeIdx, giving wpType: a circle of radius 0.5 and a base delay
    // of 75 x [0.5, 1.5]; active.
    void Setup(ItemType wpType, Vector2 pos, int nodeIdx);
    // An active item touched by the tank goes into its weapon system and disappears, also
    // when the carried weapon is full.
    void Try(Tank& tank) override;

    ItemType WeaponType() const { return weaponType; }

private:
    ItemType weaponType = ItemType::Shotgun;
};

}  // namespace tanks
