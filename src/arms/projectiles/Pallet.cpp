/*
 * Launches a pallet: Init passes its damage, radius and speed constants with mass 1 to
 * InitFromShooter.
 */
#include "arms/projectiles/Pallet.h"

#include "core/Config.h"

namespace tanks {

void Pallet::Init(Tank& shooterTank, Vector2 vTarget, float maxDist) {
    InitFromShooter(shooterTank, vTarget, maxDist, Config::PalletDamage, Config::PalletRadius,
                    Config::PalletSpeed, 1.0f);
}

}  // namespace tanks
