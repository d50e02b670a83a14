/*
 * Launches a bolt by passing its constants and mass 1 to InitFromShooter; flight stays with
 * Projectile::UpdateGame.
 */
#include "arms/projectiles/Bolt.h"

#include "vocabulary/Config.h"

namespace tanks {

void Bolt::Init(Tank& shooterTank, Vector2 vTarget, float maxDist) {
    InitFromShooter(shooterTank, vTarget, maxDist, static_cast<float>(Config::BoltDamage),
                    Config::BoltRadius, Config::BoltSpeed, 1.0f);
}

}  // namespace tanks
