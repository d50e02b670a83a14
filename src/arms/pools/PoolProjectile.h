#pragma once
// A pool of one projectile kind (Bolt, Pellet, Rocket or Slug), made by the battle's
// armory factory.
#include <cstddef>

#include "arms/pools/ArmoryFactory.h"
#include "arms/pools/PoolEntity.h"
#include "platform/Vector2.h"

namespace tanks {

class Tank;

template <class T>
class PoolProjectile : public PoolEntity<T> {
public:
    // `factory` makes the projectiles; it must outlive the pool.
    explicit PoolProjectile(ArmoryFactory& factory) : armory(factory) {}

    // Makes `count` idle projectiles in advance (before play: each one is an entity).
    void MakeIdle(std::size_t count) {
        this->Reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            std::unique_ptr<T> made = armory.CreateProjectile<T>();
            made->Deactivate();
            this->AdoptIdle(std::move(made));
        }
    }

    // The oldest idle projectile, activated, or a new one from the armory factory; handed
    // out and aimed from the shooter at target with that range.
    T* Get(Tank& shooter, Vector2 target, float maxDist) {
        T* projectile = this->TakeOldestIdle();
        if (projectile)
            projectile->Activate();
        else
            projectile = this->Adopt(armory.CreateProjectile<T>());
        this->HandOut(projectile);
        projectile->Init(shooter, target, maxDist);
        return projectile;
    }

private:
    ArmoryFactory& armory;
};

}  // namespace tanks
