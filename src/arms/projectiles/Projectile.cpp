/*
 * Launches a shot from its shooter's muzzle and flies it one straight step per update, testing
 * that step against tanks and then walls. InitFromShooter has to run before UpdateGame, because it
 * clears the flags of the last flight and sets the shooter, through which Field reaches the tanks
 * and walls. Without a shooter those tests find nothing. An update ends a flight by setting isDead
 * and leaves the object itself in place.
 */
#include "arms/projectiles/Projectile.h"

#include <limits>

#include "agent/BattleContext.h"
#include "agent/Battlefield.h"
#include "agent/Tank.h"
#include "entity/Dispatcher.h"
#include "entity/MessageType.h"
#include "platform/Clock.h"
#include "platform/SceneObject.h"
#include "space/geometry/Geometry.h"
#include "space/geometry/Wall2D.h"
#include "space/map/WallIndex.h"

namespace tanks {

Projectile::Projectile(SceneObject& sceneObject) : MovingEntity(sceneObject) {}

Projectile::~Projectile() = default;

void Projectile::Init(Tank&, Vector2, float) {}

void Projectile::Init(Vector2 vTarget, Vector2 vOrigin, Vector2 vHeading, Tank& shooterTank,
                      float dmg, float fScale, float fSpeed, float fMass, float maxMovementDist) {
    MovingEntity::Init(vOrigin, fScale, Vector2::Zero(), fSpeed, vHeading, fMass,
                       Vector2(2.0f * fScale, 2.0f * fScale), 0.0f, nullptr);
    origin = vOrigin;
    target = vTarget;
    // A pooled projectile still carries the flags of its last flight; with hasImpacted left true,
    // UpdateGame would return at once and the shot would never move.
    isDead = false;
    hasImpacted = false;
    shooter = &shooterTank;
    // Attack is read once, at launch, so a later change to the shooter's attack does not alter a
    // shot in flight.
    damage = shooterTank.Attack() + dmg;
    timeOfCreation = Clock::Main().Time();
    moveLeft = maxMovementDist;
}

void Projectile::InitFromShooter(Tank& shooterTank, Vector2 vTarget, float maxDist, float dmg,
                                 float radius, float projectileSpeed, float projectileMass) {
    Vector2 toTarget = (vTarget - shooterTank.Pos()).Normalized();
    if (toTarget.ExactlyEquals(Vector2::Zero())) {
        // Aimed at the shooter's own centre (its target stands on its spot): without a
        // direction the shot would hang at the muzzle for ever. It goes straight ahead
        // along the turret instead, at a target as far ahead as its range.
        toTarget = shooterTank.Heading();
        // With the shooter at (2, 3), heading (0, 1) and range 8, the target becomes (2, 11).
        vTarget = shooterTank.Pos() + toTarget * maxDist;
    }
    Init(vTarget, GetOrigin(shooterTank), toTarget, shooterTank, dmg, radius, projectileSpeed,
         projectileMass, maxDist);
}

Vector2 Projectile::GetOrigin(const Tank& shooter) {
    return shooter.ShotPos();
}

const Battlefield* Projectile::Field() const {
    return shooter != nullptr ? &shooter->Field() : nullptr;
}

// Each call spends range, so call it once per step. With 1 unit left, a step of 1 leaves 0 and
// returns false.
bool Projectile::IsVisibleToPlay(float delta) {
    moveLeft -= delta;
    return moveLeft > 0.0f;
}

bool Projectile::Crosses(const Tank& tank, Vector2 from, Vector2 to) const {
    const Vector2 pos = tank.Pos();
    // Most tanks are far from a shot's short step: they are passed over before the
    // exact test.
    if (Geometry::IsBeyondReach(from, to, pos, tank.BRadius()))
        return false;
    if (!tank.IsActivated() || (shooter && tank.ID() == shooter->ID()))
        return false;
    float dist = 0.0f;
    return Geometry::DistToLine(from, to, pos, dist) && dist < tank.BRadius();
}

void Projectile::GetListOfIntersectingBots(Vector2 from, Vector2 to,
                                           std::vector<Tank*>& crossed) const {
    crossed.clear();
    const Battlefield* world = Field();
    if (!world)
        return;
    for (Tank* tank : world->Tanks()) {
        if (tank && Crosses(*tank, from, to))
            crossed.push_back(tank);
    }
}

Tank* Projectile::GetClosestIntersectingBot(Vector2 from, Vector2 to) const {
    const Battlefield* world = Field();
    if (!world)
        return nullptr;
    Tank* closest = nullptr;
    float closestDistSq = std::numeric_limits<float>::max();
    for (Tank* tank : world->Tanks()) {
        if (!tank || !Crosses(*tank, from, to))
            continue;
        // Measured from the muzzle, not from the start of this step. Squared distances give the
        // same order without a square root.
        const float distSq = Vector2::DistanceSq(tank->Pos(), origin);
        if (distSq < closestDistSq) {
            closestDistSq = distSq;
            closest = tank;
        }
    }
    return closest;
}

// The receiver reacts before this call returns, and a death may reorder the world's tank list, so
// callers must not be walking that list while they send.
void Projectile::SendDamageMessage(const Tank& hit) {
    // The hit tank's battle carries the telegram.
    hit.Context().dispatcher->DispatchMsg(Dispatcher::SEND_MSG_IMMEDIATELY,
                                          shooter ? shooter->ID() : -1, hit.ID(),
                                          MessageType::ProjectileHit, this);
}

bool Projectile::CrossesWall(Vector2 from, Vector2 to, Vector2& crossing) const {
    const Battlefield* world = Field();
    if (!world)
        return false;
    float dist = 0.0f;
    return world->Walls().FindClosestIntersection(from, to, dist, crossing);
}

void Projectile::UpdateGame(float deltaTime) {
    if (hasImpacted)
        return;
    SetVelocity(Heading() * MaxSpeed());
    const Vector2 step = Velocity() * deltaTime;
    const Vector2 from = Pos();
    SetPos(from + step);
    // A tank hit ends the update before the wall test, so when one step crosses both, the tank is
    // hit even if the wall is nearer.
    if (Tank* hit = GetClosestIntersectingBot(from, Pos())) {
        // Set before sending, since the telegram carries this projectile and its receiver can read
        // the flags.
        isDead = hasImpacted = true;
        SendDamageMessage(*hit);
        return;
    }
    if (CrossesWall(from, Pos(), impactPoint)) {
        isDead = hasImpacted = true;
        SetPos(impactPoint);
    }
    // The step is flown and tested in full before range is checked. At 7 units per second and 0.02
    // s frames a step is 0.14 units, so a range of 8 ends on the 58th step, at about 8.12.
    moveLeft -= step.Length();
    if (moveLeft <= 0.0f)
        isDead = true;
}

}  // namespace tanks
