#pragma once
// The rocket launcher: one rocket per shot, 0.75 shots a second; the only weapon that uses
// up a round per shot.
#include "arms/weapons/Weapon.h"

namespace tanks {

class RocketLauncher : public Weapon {
public:
    using Weapon::Init;
    using Weapon::Weapon;

    void Init(Tank& owner, float maxDist) override;
    // Fires a rocket and uses a round; refused while cooling down or without rounds.
    bool ShootAt(Vector2 pos) override;
    // 0 without rounds; otherwise rated on distance and rounds.
    float GetDesirability(float distToTarget) override;

protected:
    void InitializeFuzzyModule() override;
};

}  // namespace tanks
