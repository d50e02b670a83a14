#pragma once
// A pool of one projectile kind (Bolt, Pellet, Rocket or Slug).
#include "arms/pools/ArmoryFactory.h"
#include "arms/pools/PoolEntity.h"
#include "platform/Vector2.h"

namespace tanks {

class Tank;

template <class T>
class PoolProjectile : public PoolEntity<T> {
public:
    // The oldest idle projectile, activated, or a new one from the armory factory; handed
    // out and aimed from the shooter at target with that range. Null only when the factory
    // cannot make one.
    T* Get(Tank& shooter, Vector2 target, float maxDist) {
        T* projectile = this->TakeOldestIdle();
        if (projectile)
            projectile->Activate();
        else
            projectile = this->Adopt(ArmoryFactory::CreateProjectile<T>());
        if (!this->HandOut(projectile))
            return nullptr;
        projectile->Init(shooter, target, maxDist);
        return projectile;
    }
};

}  // namespace tanks
