#pragma once
// The rail gun's slug: crosses its whole path in one update, damaging every tank along the
// line from its origin (walls or no walls) except the shooter; its drawn end stops at the
// first wall. It is dead after that one update, whatever the frame time.
#include <vector>

#include "arms/projectiles/Projectile.h"

namespace tanks {

class Slug : public Projectile {
public:
    using Projectile::Init;
    using Projectile::Projectile;
    void Init(Tank& shooter, Vector2 target, float maxDist) override;
    ItemType Weapon() const override { return ItemType::RailGun; }
    void UpdateGame(float deltaTime) override;

private:
    void TestForImpact();

    // The tanks on the slug's line; kept between shots so that a shot does not allocate.
    std::vector<Tank*> struckTanks;
};

}  // namespace tanks
