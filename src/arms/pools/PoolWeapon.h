#pragma once
// A pool of one weapon kind (Blaster, ShotGun, RocketLauncher or RailGun), made by the
// battle's armory factory.
#include <cstddef>

#include "arms/pools/ArmoryFactory.h"
#include "arms/pools/PoolEntity.h"

namespace tanks {

class Tank;

template <class T>
class PoolWeapon : public PoolEntity<T> {
public:
    // `factory` makes the weapons; it must outlive the pool.
    explicit PoolWeapon(ArmoryFactory& factory) : armory(factory) {}

    // Makes `count` idle weapons in advance, hidden and mounted on no tank.
    void MakeIdle(std::size_t count) {
        this->Reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            this->AdoptIdle(armory.CreateWeapon<T>());
        }
    }

    // The oldest idle weapon, or a new one from the armory factory; shown, handed out and
    // prepared for owner (mounted, default rounds, ready to fire).
    T* Get(Tank& owner, float maxDist) {
        T* weapon = this->TakeOldestIdle();
        if (!weapon)
            weapon = this->Adopt(armory.CreateWeapon<T>());
        weapon->Activate();
        this->HandOut(weapon);
        weapon->Init(owner, maxDist);
        return weapon;
    }

private:
    ArmoryFactory& armory;
};

}  // namespace tanks
