#pragma once
// The rail gun: a slug that crosses its whole path at once, two shots a second. It keeps
// its rounds when it fires; only picked-up rounds change them.
#include "arms/weapons/Weapon.h"

namespace tanks {

class RailGun : public Weapon {
public:
    using Weapon::Init;
    using Weapon::Weapon;

    void Init(Tank& owner, float maxDist) override;
    // Fires a slug; refused while cooling down or without rounds.
    bool ShootAt(Vector2 pos) override;
    // 0 without rounds; otherwise rated on distance and rounds.
    float GetDesirability(float distToTarget) override;

protected:
    void InitializeFuzzyModule() override;
};

}  // namespace tanks
