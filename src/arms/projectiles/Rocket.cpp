/*
 * Runs a rocket through two phases, with hasImpacted as the switch: straight flight, then a blast
 * growing where it struck. The impact step sends the first damage pulse itself, and later updates
 * widen the blast and send more until isDead is set.
 */
#include "arms/projectiles/Rocket.h"

#include <vector>

#include "agent/Battlefield.h"
#include "agent/Tank.h"
#include "vocabulary/Config.h"

namespace tanks {

void Rocket::Init(Tank& shooterTank, Vector2 vTarget, float maxDist) {
    InitFromShooter(shooterTank, vTarget, maxDist, Config::RocketDamage, Config::RocketRadius,
                    Config::RocketSpeed, 1.0f);
    // The pulse at impact reads this radius before Blast has grown it, so a reused rocket must not
    // keep its last blast's size.
    currentBlastRadius = 0.0f;
}

void Rocket::UpdateGame(float deltaTime) {
    if (hasImpacted)
        Blast(deltaTime);
    else
        Fly(deltaTime);
}

void Rocket::Fly(float deltaTime) {
    SetVelocity(Heading() * MaxSpeed());
    const Vector2 prePos = Pos();
    const Vector2 step = Velocity() * deltaTime;
    SetPos(prePos + step);
    TestForImpact(prePos);
    // Checked after the impact test, so a rocket that strikes on its last step still sends that
    // pulse.
    if (!IsVisibleToPlay(step.Length()))
        isDead = true;
}

void Rocket::TestForImpact(Vector2 prePos) {
    if (Tank* hit = GetClosestIntersectingBot(prePos, Pos())) {
        hasImpacted = true;
        // Centred on the struck tank, the distance is 0, below its bounding radius, so the first
        // pulse reaches it even at blast radius 0.
        SetPos(hit->Pos());
    } else if (CrossesWall(prePos, Pos(), impactPoint)) {
        hasImpacted = true;
        SetPos(impactPoint);
    } else if (Vector2::DistanceSq(Pos(), origin) > Distance * Distance) {
        hasImpacted = true;
    }
    if (hasImpacted)
        InflictDamageOnBotsWithinBlast();
}

void Rocket::Blast(float deltaTime) {
    currentBlastRadius += BlastRate * deltaTime;
    currentInflictRate += deltaTime;
    SetScale(currentBlastRadius);
    // With 0.1 s frames the radius grows by 1 each time and passes 4.75 on the fifth.
    if (currentBlastRadius > MaxBlastRadius)
        isDead = true;
    if (currentInflictRate > InflictRate) {
        InflictDamageOnBotsWithinBlast();
        // Overshoot is dropped, so even a long frame sends one pulse at most.
        currentInflictRate = 0.0f;
    }
}

void Rocket::InflictDamageOnBotsWithinBlast() {
    const Battlefield* world = Field();
    if (!world)
        return;
    // A death in this pulse can end the series, and the world then reorders its tank list
    // by kills; the pulse goes over the tanks as they stood when it began, each once.
    blastTanks.assign(world->Tanks().begin(), world->Tanks().end());
    for (Tank* tank : blastTanks) {
        if (tank && tank->IsActivated() &&
            Vector2::Distance(Pos(), tank->Pos()) < currentBlastRadius + tank->BRadius())
            SendDamageMessage(*tank);
    }
}

}  // namespace tanks
