#pragma once
// An entity that moves: tanks and projectiles. Adds a velocity, a heading (a unit vector,
// shown by turning the heading transform) with its side vector, a mass, a maximum speed,
// the commanded speed and a bounded turn towards a point.
//
// Units: world units per second; maxTurnRate in radians per call of the turn.
#include "entity/BaseGameEntity.h"
#include "platform/Vector2.h"

namespace tanks {

class SceneObject;

class MovingEntity : public BaseGameEntity {
public:
    explicit MovingEntity(SceneObject& transform);
    MovingEntity(SceneObject& transform, EntityManager& registry);

    // Sets up the moving entity, in this order: heading transform (the entity's own when
    // null), heading, velocity, turn rate, maximum speed, mass, position, scale, and last
    // the bounding radius (which overrides the one the scale gives).
    void Init(Vector2 position, float radius, Vector2 velocity, float maxSpeed, Vector2 heading,
              float mass, Vector2 scale, float turnRate, SceneObject* headingTransform);

    // Turns the heading (and the velocity with it) towards target by at most maxTurnRate;
    // true, without turning, when already facing it. A target more than 90 degrees away
    // counts as 90 degrees away.
    bool RotateHeadingToFacePosition(Vector2 target);

    Vector2 Heading() const { return heading; }
    // Does nothing when h equals the current heading; otherwise stores it, turns the heading
    // transform to Helper::GetAngle(h) degrees and sets the side to Perp(h).
    void SetHeading(Vector2 h);
    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 v) { velocity = v; }
    Vector2 Side() const { return side; }
    float MaxTurnRate() const { return maxTurnRate; }
    float Mass() const { return mass; }
    float MaxSpeed() const { return maxSpeed; }
    // The commanded speed: 0 or MaxSpeed, set by the movement goals.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    // The scene object turned to show the heading (a tank's turret).
    SceneObject& HeadingTransform() const { return *hTransform; }

protected:
    Vector2 velocity;
    Vector2 heading;
    Vector2 side;
    float mass = 0.0f;
    float maxTurnRate = 0.0f;
    float maxSpeed = 0.0f;
    float speed = 0.0f;
    SceneObject* hTransform = nullptr;
};

}  // namespace tanks
