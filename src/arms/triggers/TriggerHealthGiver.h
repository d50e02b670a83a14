#pragma once
// A health item: restores health to the first tank that touches it, then respawns. It
// starts hidden and turns slowly while shown.
#include "arms/triggers/TriggerRespawning.h"

namespace tanks {

class TriggerHealthGiver : public TriggerRespawning {
public:
    // [Units: degrees per second] The turn of a shown item.
    static constexpr float TurnSpeed = 30.0f;

    explicit TriggerHealthGiver(SceneObject& transform);

    // At pos on the node nodeIdx, restoring `health`: a circle of radius 0.5, a base delay
    // of 50 x [0.9, 1.1], hidden, first shown after that delay x [0.5, 2] x [0.8, 1].
    void Setup(float health, Vector2 pos, int nodeIdx);
    // An active item touched by the tank gives it the health (capped by the tank) and
    // disappears, also when the tank is at full health.
    void Try(Tank& tank) override;
    // The count-down, and the turn while active.
    void UpdateGame(float deltaTime) override;

    float HealthGiven() const { return healthGiven; }

private:
    float healthGiven = 0.0f;
};

}  // namespace tanks
