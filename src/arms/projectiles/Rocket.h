#pragma once
// A rocket: flies at 5 units per second until it meets a tank or a wall (or gets 17.5 units
// from its origin), then explodes into a blast that grows 10 units per second up to 4.75
// and sends a damage pulse every 0.2 s to every tank inside it, its shooter included. A
// rocket whose range runs out in flight dies without exploding.
#include <vector>

#include "arms/projectiles/Projectile.h"

namespace tanks {

class Rocket : public Projectile {
public:
    static constexpr float BlastRate = 10.0f;       // blast growth [units per second]
    static constexpr float Distance = 17.5f;        // self-destruct distance from the origin
    static constexpr float InflictRate = 0.2f;      // seconds between two damage pulses
    static constexpr float MaxBlastRadius = 4.75f;  // the blast ends beyond this radius

    using Projectile::Init;
    using Projectile::Projectile;
    void Init(Tank& shooter, Vector2 target, float maxDist) override;
    ItemType Weapon() const override { return ItemType::Rocket; }
    void UpdateGame(float deltaTime) override;

    // A damage pulse to every activated tank closer than the blast radius plus its own.
    void InflictDamageOnBotsWithinBlast();

    float CurrentBlastRadius() const { return currentBlastRadius; }
    float CurrentInflictRate() const { return currentInflictRate; }

private:
    void Fly(float deltaTime);
    void TestForImpact(Vector2 prePos);
    void Blast(float deltaTime);

    float currentBlastRadius = 0.0f;
    float currentInflictRate = 0.0f;
    // The tanks as they stood when the current pulse began; kept between pulses so that
    // a pulse does not allocate.
    std::vector<Tank*> blastTanks;
};

}  // namespace tanks
