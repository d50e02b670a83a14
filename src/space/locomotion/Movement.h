#pragma once
// Drives a tank along a list of points: straight runs along the path's edges joined by
// quadratic curves round its corners, so a tank rounds corners instead of stopping to
// turn. Each frame it advances the current segment by the tank's maximum speed, places
// the tank there, eases the hull toward the direction of travel (the short way round)
// and, when asked to, turns the turret along the path. It also wanders: a chain of short
// random hops ahead of the turret, planned again whenever it runs out.
//
// Movement is kinematic: the tank's position is set directly; paths and hops are tested
// against the walls beforehand. Frame thread only; randomness from the shared `Random`.
// Routes are rebuilt in the room of the last one, so following paths does not allocate.
#include <memory>
#include <vector>

#include "platform/Vector2.h"
#include "space/locomotion/MoveSegment.h"
#include "space/locomotion/MovementOwner.h"

namespace tanks {

class Movement {
public:
    static constexpr int MaxFindingWanderPos = 50;  // tries before waiting a frame
    static constexpr float WanderJitter = 80.0f;
    static constexpr float WanderRadius = 0.5f;    // world units
    static constexpr float WanderDistance = 2.0f;  // world units ahead, times [0.75, 1.25]
    // Edge length up to which a corner curve uses the edge's midpoint [Units: world units].
    static constexpr float curveDist = 1.5f;
    // Hull easing rate: the share of the remaining turn done per second.
    static constexpr float BodyTurnRate = 20.0f;
    // Within this many degrees of the travel angle the hull is set onto it.
    static constexpr float BodySnapAngle = 0.01f;
    // Points of a route the movement has room for from the start; a longer route makes
    // room once. A route of n points has at most 2n segments.
    static constexpr std::size_t ReservedPoints = 32;

    explicit Movement(std::unique_ptr<MovementOwner> owner);
    ~Movement();
    Movement(const Movement&) = delete;
    Movement& operator=(const Movement&) = delete;

    // Follows newPath from its first point; false (and nothing changes) with fewer than
    // 2 points.
    bool GoPath(const std::vector<Vector2>& newPath, bool changeHeading);
    // A straight run to target that leaves the turret alone (side steps while aiming).
    void MoveWithoutChangingHeadingTo(Vector2 target);
    void WanderOn();
    void WanderOff();
    void Stop();
    // As Stop, and forgets the points and segments.
    void Reset();
    // Once per frame, right after the tank's path planner update.
    void UpdateGame(float deltaTime);

    // The segments for points P0..Pn-1 (n >= 2): every interior corner becomes a curve
    // with the corner as control point, from 0.75 before it (or the incoming edge's
    // midpoint when that edge is at most curveDist long) to 0.75 after it (or the
    // outgoing edge's midpoint); straight runs fill the rest.
    static void CreateSegments(const std::vector<Vector2>& points,
                               std::vector<MoveSegment>& segments);
    // The hull angle `t` of the way from `from` to `to` degrees, turning the short way
    // round; `to` itself once t reaches 1 or the step ends within BodySnapAngle of it.
    // The result stays within [-180, 180].
    static float EaseAngle(float from, float to, float t);

    bool IsMoving() const { return isMoving; }
    bool IsWandering() const { return isWandering; }
    bool IsChangingHeading() const { return isChangingHeading; }
    bool IsInitRotating() const { return isInitRotating; }
    int FindingWanderPosNb() const { return findingWanderPosNb; }
    int CurrentIdx() const { return currentIdx; }
    float TargetRotZ() const { return targetRotZ; }
    const std::vector<Vector2>& PointList() const { return pointList; }
    const std::vector<MoveSegment>& Segments() const { return segments; }

private:
    void Init();
    void Wander(float radius);
    void CreateWanderPointList(Vector2 lastTarget, Vector2 lastTarget1);
    // A random point ahead of `position` along `heading`: jitter of `radius` around a
    // spot `distance` x [0.75, 1.25] away.
    static Vector2 RandomHop(Vector2 position, Vector2 heading, float radius, float distance);
    void TurnHull(float deltaTime);
    void TurnTurret(const MoveSegment& seg);
    void FinishSegment(MoveSegment& seg);

    std::unique_ptr<MovementOwner> owner;
    std::vector<Vector2> pointList;
    std::vector<MoveSegment> segments;
    int currentIdx = 0;
    bool isMoving = false;
    bool isChangingHeading = false;
    bool isWandering = false;
    bool isInitRotating = false;
    int findingWanderPosNb = 0;
    float targetRotZ = 0.0f;
};

}  // namespace tanks
