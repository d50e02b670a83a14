#pragma once
// The blaster's bolt: 4 damage over the shooter's attack, 7 units per second, range 8.
#include "arms/projectiles/Projectile.h"

namespace tanks {

class Bolt : public Projectile {
public:
    using Projectile::Init;
    using Projectile::Projectile;
    void Init(Tank& shooter, Vector2 target, float maxDist) override;
    ItemType Weapon() const override { return ItemType::Blaster; }
};

}  // namespace tanks
