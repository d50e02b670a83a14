#pragma once
// The blaster: unlimited rounds, two bolts a second; rates itself on distance alone.
#include "arms/weapons/Weapon.h"

namespace tanks {

class Blaster : public Weapon {
public:
    using Weapon::Init;
    using Weapon::Weapon;

    void Init(Tank& owner, float maxDist) override;
    // Fires a bolt when ready (rounds are never tested).
    bool ShootAt(Vector2 pos) override;
    float GetDesirability(float distToTarget) override;

protected:
    void InitializeFuzzyModule() override;
};

}  // namespace tanks
