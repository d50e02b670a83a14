#pragma once
// The shotgun: three pellets per shot fanned 15 degrees apart, one shot a second. It keeps
// its rounds when it fires; only picked-up rounds change them.
#include "arms/weapons/Weapon.h"

namespace tanks {

class ShotGun : public Weapon {
public:
    static constexpr int NbBallsInShell = 3;

    using Weapon::Init;
    using Weapon::Weapon;

    void Init(Tank& owner, float maxDist) override;
    // Fires three pellets at -15, 0 and +15 degrees about the aim; only the first brings
    // the muzzle flash. Refused while cooling down or without rounds.
    bool ShootAt(Vector2 pos) override;
    // 0 without rounds; otherwise rated on distance and rounds.
    float GetDesirability(float distToTarget) override;

    float AngleBtwBall() const { return angleBtwBall; }  // degrees

protected:
    void InitializeFuzzyModule() override;

private:
    float angleBtwBall = 15.0f;
};

}  // namespace tanks
