#include "arms/projectiles/Slug.h"

#include "agent/Tank.h"
#include "vocabulary/Config.h"

namespace tanks {

void Slug::Init(Tank& shooterTank, Vector2 vTarget, float maxDist) {
    InitFromShooter(shooterTank, vTarget, maxDist, Config::SlugDamage, Config::SlugRadius,
                    Config::SlugSpeed, 1.0f);
}

// The slug acts in its first update only. It is dead after it, also when the frame took
// no time (a paused game): otherwise it would stay impacted and never be removed.
void Slug::UpdateGame(float deltaTime) {
    if (hasImpacted) {
        isDead = true;
        return;
    }
    Vector2 toTarget = (target - Pos()).Normalized();
    if (toTarget.ExactlyEquals(Vector2::Zero()))
        toTarget = Heading();  // aimed exactly at its muzzle: straight ahead
    const Vector2 desired = toTarget * MaxSpeed();
    SetVelocity(Velocity() + (desired - Velocity()) / Mass());
    const Vector2 step = Velocity() * deltaTime;
    SetPos(Pos() + step);
    TestForImpact();
    IsVisibleToPlay(step.Length());
    isDead = true;
}

void Slug::TestForImpact() {
    hasImpacted = true;
    const Vector2 end = Pos();
    if (CrossesWall(origin, end, impactPoint))
        SetPos(impactPoint);
    // Listed before the first hit: a death may reorder the world's tank list.
    GetListOfIntersectingBots(origin, end, struckTanks);
    for (Tank* tank : struckTanks)
        SendDamageMessage(*tank);
}

}  // namespace tanks
