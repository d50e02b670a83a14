/*
 * Launches a pellet with its own constants and mass 1; Projectile::UpdateGame then flies it in
 * straight steps.
 */
#include "arms/projectiles/Pellet.h"

#include "vocabulary/Config.h"

namespace tanks {

void Pellet::Init(Tank& shooterTank, Vector2 vTarget, float maxDist) {
    InitFromShooter(shooterTank, vTarget, maxDist, Config::PelletDamage, Config::PelletRadius,
                    Config::PelletSpeed, 1.0f);
}

}  // namespace tanks
