#pragma once
// A shotgun pellet: 1.5 damage over the shooter's attack, 12 units per second, range 6.
#include "arms/projectiles/Projectile.h"

namespace tanks {

class Pellet : public Projectile {
public:
    using Projectile::Init;
    using Projectile::Projectile;
    void Init(Tank& shooter, Vector2 target, float maxDist) override;
    ItemType Weapon() const override { return ItemType::Shotgun; }
};

}  // namespace tanks
