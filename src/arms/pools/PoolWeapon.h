#pragma once
// A pool of one weapon kind (Blaster, ShotGun, RocketLauncher or RailGun).
#include "arms/pools/ArmoryFactory.h"
#include "arms/pools/PoolEntity.h"

namespace tanks {

class Tank;

template <class T>
class PoolWeapon : public PoolEntity<T> {
public:
    // The oldest idle weapon, shown, or a new one from the armory factory; handed out and
    // prepared for owner (mounted, default rounds, ready to fire). Null only when the
    // factory cannot make one.
    T* Get(Tank& owner, float maxDist) {
        T* weapon = this->TakeOldestIdle();
        if (weapon)
            weapon->Activate();
        else
            weapon = this->Adopt(ArmoryFactory::CreateWeapon<T>(owner));
        if (!this->HandOut(weapon))
            return nullptr;
        weapon->Init(owner, maxDist);
        return weapon;
    }
};

}  // namespace tanks
