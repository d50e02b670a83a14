#pragma once
// A pool of one projectile kind (Bolt, Pellet, Rocket or Slug), made by the battle's
// armory factory.
#include <cstddef>
#include <vector>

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

    // Makes `count` spare projectiles in advance: never used ones, handed out only when
    // none is idle, exactly when a new one would otherwise be made. Unlike idle ones they
    // leave the order of reuse as it is, so a battle plays the same with or without them.
    void MakeSpare(std::size_t count) {
        this->Reserve(count);
        spares.reserve(spares.size() + count);
        for (std::size_t i = 0; i < count; ++i) {
            std::unique_ptr<T> made = armory.CreateProjectile<T>();
            made->Deactivate();
            spares.push_back(this->Adopt(std::move(made)));
        }
    }

    // Destroys every projectile, the spares too.
    void Clear() override {
        spares.clear();
        PoolEntity<T>::Clear();
    }

    // The oldest idle projectile, activated, or else a spare or a new one from the armory
    // factory; handed out and aimed from the shooter at target with that range.
    T* Get(Tank& shooter, Vector2 target, float maxDist) {
        T* projectile = this->TakeOldestIdle();
        if (projectile) {
            projectile->Activate();
        } else if (!spares.empty()) {
            projectile = spares.back();
            spares.pop_back();
            projectile->Activate();
        } else {
            projectile = this->Adopt(armory.CreateProjectile<T>());
        }
        this->HandOut(projectile);
        projectile->Init(shooter, target, maxDist);
        return projectile;
    }

private:
    ArmoryFactory& armory;
    std::vector<T*> spares;  // made in advance, never handed out yet
};

}  // namespace tanks
