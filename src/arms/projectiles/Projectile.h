#pragma once
// The base of every projectile: a moving entity that flies straight from the shooter's
// muzzle, tests each step of its flight against the tanks (before the walls), sends a
// ProjectileHit telegram to the tank it hits, and dies when it hits something or has flown
// its range. The world updates live projectiles once per frame and gives dead ones back to
// their pool. Kinds: Bolt (blaster), Pellet (shotgun pellet), Rocket, Slug (rail gun).
//
// Units: world units, world units per second, seconds of the game clock.
#include <vector>

#include "entity/MovingEntity.h"
#include "platform/Vector2.h"
#include "vocabulary/Config.h"

namespace tanks {

class SceneObject;
class Tank;
class Battlefield;

class Projectile : public MovingEntity {
public:
    // `sceneObject` is the projectile's copy of its template, held by the scene.
    explicit Projectile(SceneObject& sceneObject);
    ~Projectile() override;

    // Aims a pooled projectile from the shooter's muzzle at target; the kinds fill in
    // their constants. The base does nothing.
    virtual void Init(Tank& shooter, Vector2 target, float maxDist);
    // The straight flight of bolts and pellets.
    void UpdateGame(float deltaTime) override;

    // The shooter's muzzle on the map plane.
    static Vector2 GetOrigin(const Tank& shooter);
    // Uses up delta of the range; true while some range is left.
    bool IsVisibleToPlay(float delta);
    // The crossed tank whose centre is nearest the origin (earlier in the world's list on
    // a tie), or null. A tank is crossed when it is activated, is not the shooter, its
    // centre projects onto the segment and lies closer to it than its bounding radius.
    Tank* GetClosestIntersectingBot(Vector2 from, Vector2 to) const;
    // Fills `crossed` (emptied first) with every crossed tank, in the order of the world's
    // tank list. The caller keeps the list, so a step that reuses it does not allocate.
    void GetListOfIntersectingBots(Vector2 from, Vector2 to, std::vector<Tank*>& crossed) const;
    // ProjectileHit from the shooter to hit, delivered at once, with this as payload.
    void SendDamageMessage(const Tank& hit);

    // The weapon that fires this kind.
    virtual ItemType Weapon() const = 0;
    // The shooter's Attack plus the kind's damage.
    float Damage() const { return damage; }
    Tank* Shooter() const { return shooter; }
    bool IsDead() const { return isDead; }
    bool HasImpacted() const { return hasImpacted; }
    Vector2 Target() const { return target; }
    Vector2 Origin() const { return origin; }
    Vector2 ImpactPoint() const { return impactPoint; }
    float TimeOfCreation() const { return timeOfCreation; }
    float MoveLeft() const { return moveLeft; }
    // The projectile's scene object.
    SceneObject& Object() const { return Transform(); }

protected:
    // The shooter's battlefield (null without a shooter).
    const Battlefield* Field() const;

    // Sets up the moving entity (radius fScale, drawn 2 * fScale wide) and the flight.
    void Init(Vector2 vTarget, Vector2 vOrigin, Vector2 vHeading, Tank& shooterTank, float dmg,
              float fScale, float fSpeed, float fMass, float maxMovementDist);
    // Init of a kind: from the shooter's muzzle, heading from the shooter's centre to target.
    void InitFromShooter(Tank& shooterTank, Vector2 vTarget, float maxDist, float dmg, float radius,
                         float speed, float projectileMass);
    // Where the segment crosses a wall nearest to from, if it does.
    bool CrossesWall(Vector2 from, Vector2 to, Vector2& crossing) const;
    // Whether the segment crosses this tank (see GetClosestIntersectingBot).
    bool Crosses(const Tank& tank, Vector2 from, Vector2 to) const;

    Tank* shooter = nullptr;
    float damage = 0.0f;
    Vector2 target;
    Vector2 origin;
    bool isDead = false;
    bool hasImpacted = false;
    Vector2 impactPoint;
    float timeOfCreation = 0.0f;
    float moveLeft = 0.0f;
};

}  // namespace tanks
