/*
 * Turns a list of points into a chain of segments and walks the owner along it, one step per
 * UpdateGame call. Routes start through Init, which rebuilds the segments from pointList and goes
 * back to index 0, so callers set pointList and isChangingHeading first. A frame then either turns
 * the turret toward the first segment or moves the tank, turns hull and turret and checks for the
 * segment's end. When the last segment ends while isWandering is set, Wander plans the next route.
 */
#include "space/locomotion/Movement.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"
#include "space/geometry/Helper.h"
#include "space/geometry/Transformation.h"

namespace tanks {

Movement::Movement(std::unique_ptr<MovementOwner> movementOwner) : owner(std::move(movementOwner)) {
    pointList.reserve(ReservedPoints);
    segments.reserve(2 * ReservedPoints);
}

Movement::~Movement() = default;

bool Movement::GoPath(const std::vector<Vector2>& newPath, bool changeHeading) {
    if (newPath.size() < 2) {
        return false;
    }
    isChangingHeading = changeHeading;
    // isWandering is left as it is, so a path given while wandering is followed by fresh hops once
    // it ends.
    pointList = newPath;
    Init();
    return true;
}

void Movement::MoveWithoutChangingHeadingTo(Vector2 target) {
    isChangingHeading = false;
    pointList = {owner->Pos(), target};
    Init();
}

void Movement::WanderOn() {
    isChangingHeading = true;
    findingWanderPosNb = 0;
    Wander(WanderRadius);
}

void Movement::WanderOff() {
    isChangingHeading = false;
    isWandering = false;
    owner->SetSpeed(0.0f);
    isMoving = false;
}

void Movement::Stop() {
    isChangingHeading = false;
    owner->SetSpeed(0.0f);
    isMoving = false;
}

void Movement::Reset() {
    Stop();
    pointList.clear();
    segments.clear();
}

void Movement::Init() {
    owner->SetSpeed(owner->MaxSpeed());
    CreateSegments(pointList, segments);
    isMoving = true;
    currentIdx = 0;
    isInitRotating = isChangingHeading;
}

// Each edge closes the segment left open by the one before and opens the next. Three points with
// long edges give a line from P0 to 0.75 before P1, a curve round P1 and a line on to P2. The list
// must not be empty.
void Movement::CreateSegments(const std::vector<Vector2>& points,
                              std::vector<MoveSegment>& segments) {
    const float c = curveDist;
    const std::size_t n = points.size();
    segments.clear();
    segments.emplace_back();
    segments.back().AddPoint(points[0]);
    std::size_t s = 0;  // the segment being filled
    // Filling goes by the index s because emplace_back may move the segments; a returned pointer
    // holds only until the next call.
    auto startSegment = [&segments, &s]() {
        segments.emplace_back();
        s = segments.size() - 1;
        return &segments[s];
    };
    if (n == 2) {
        segments[s].AddPoint(points[1]);
        segments[s].Calculate();
        return;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Vector2 from = points[i];
        const Vector2 to = points[i + 1];
        const bool last = i + 2 == n;
        // At this length the two 0.75 cuts would meet or cross, so the segments on both sides
        // share the midpoint.
        if ((to - from).LengthSq() <= c * c) {
            const Vector2 m = (from + to) * 0.5f;
            segments[s].AddPoint(m);
            segments[s].Calculate();
            MoveSegment* next = startSegment();
            next->AddPoint(m);
            if (!last) {
                next->AddPoint(to);
            }
            continue;
        }
        const Vector2 off = (to - from).Normalized() * c * 0.5f;
        const Vector2 h = from + off;
        const Vector2 o = to - off;
        segments[s].AddPoint(i == 0 ? o : h);
        segments[s].Calculate();
        // The first and last edges get their straight part from the segments holding the end
        // points. An inner edge of length 4 leaves a run of 2.5 between its two curves.
        if (i != 0 && !last) {
            MoveSegment* run = startSegment();
            run->AddPoint(h);
            run->AddPoint(o);
            run->Calculate();
        }
        MoveSegment* next = startSegment();
        next->AddPoint(last ? h : o);
        if (!last) {
            next->AddPoint(to);
        }
    }
    segments[s].AddPoint(points[n - 1]);
    segments[s].Calculate();
}

float Movement::EaseAngle(float from, float to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float delta = std::remainder(to - from, 360.0f);  // the short way, within [-180, 180]
    // The last hundredth of a degree (or a full step) lands on the target itself, so the
    // hull ends exactly at the travel angle, also at 180 = -180.
    if (t >= 1.0f || std::fabs(delta * (1.0f - t)) < BodySnapAngle) {
        return to;
    }
    // From 170 to -170 delta is 20; with t = 0.75 the sum of 185 wraps to -175.
    float angle = from + delta * t;
    if (angle > 180.0f) {
        angle -= 360.0f;
    } else if (angle < -180.0f) {
        angle += 360.0f;
    }
    return angle;
}

void Movement::UpdateGame(float deltaTime) {
    if (isWandering && findingWanderPosNb > MaxFindingWanderPos) {
        findingWanderPosNb = 0;
        Wander(WanderRadius);
    }
    if (!isMoving) {
        return;
    }
    if (isInitRotating) {
        const Vector2 first = segments[0].Heading();
        if (!owner->IsAimingTarget() && !owner->RotateHeadingToFacePosition(owner->Pos() + first)) {
            return;
        }
        isInitRotating = false;
        owner->SetHeading(first);
        return;
    }
    // While isMoving is set currentIdx stays inside segments: FinishSegment clears the flag at the
    // end unless a new route starts.
    MoveSegment& seg = segments[static_cast<std::size_t>(currentIdx)];
    seg.Update(deltaTime, owner->MaxSpeed());
    const Vector2 old = owner->Pos();
    owner->SetPos(seg.Pos());
    // A frame without movement keeps the last angle, since a zero vector has no direction.
    if (seg.Pos() != old) {
        targetRotZ = Helper::GetAngle(seg.Pos() - old);
    }
    TurnHull(deltaTime);
    TurnTurret(seg);
    // This comes last because the end of a wander route rebuilds segments, after which seg no
    // longer refers to a live element.
    FinishSegment(seg);
}

void Movement::TurnHull(float deltaTime) {
    const float body = owner->BodyRotZ();
    if (targetRotZ != body) {
        // A frame of 0.02 s closes 0.4 of the remaining turn; from 0.05 s on the clamp in
        // EaseAngle finishes it in one step.
        owner->RotateBody(EaseAngle(body, targetRotZ, deltaTime * BodyTurnRate));
    }
}

void Movement::TurnTurret(const MoveSegment& seg) {
    if (!isChangingHeading || owner->IsAimingTarget()) {
        return;
    }
    if (seg.DirectionChanged()) {
        owner->SetHeading(seg.Heading());
    } else if (seg.Heading() != owner->Heading()) {
        if (owner->RotateHeadingToFacePosition(owner->Pos() + seg.Heading())) {
            owner->SetHeading(seg.Heading());
        }
    }
}

void Movement::FinishSegment(MoveSegment& seg) {
    if (!seg.IsDone()) {
        return;
    }
    ++currentIdx;
    seg.Reset();
    if (currentIdx == static_cast<int>(segments.size())) {
        isMoving = false;
        if (isWandering) {
            isChangingHeading = true;
            findingWanderPosNb = 0;
            Wander(WanderRadius);
        }
    }
}

Vector2 Movement::RandomHop(Vector2 position, Vector2 heading, float radius, float distance) {
    Vector2 v(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
    v = (v * WanderJitter).Normalized() * radius;
    const float f = Random::Range(0.75f, 1.25f);
    // With WanderRadius and WanderDistance the spot lies 1.5 to 2.5 units ahead, so the hop ends 1
    // to 3 units away.
    const Vector2 local = v + Vector2(0.0f, distance * f);
    return Transformation::PointToWorldSpace(local, heading, position);
}

// A failed try is retried with a 3-unit offset; after the 51st failure the search waits
// for the next frame (UpdateGame starts it again).
void Movement::Wander(float radius) {
    while (true) {
        isWandering = true;
        const Vector2 pos = owner->Pos();
        const Vector2 target = RandomHop(pos, owner->Heading(), radius, WanderDistance);
        if (owner->CanWalkTo(target)) {
            pointList = {pos, target};
            CreateWanderPointList(target, pos);
            Init();
            return;
        }
        if (findingWanderPosNb > MaxFindingWanderPos) {
            return;
        }
        ++findingWanderPosNb;
        // This exceeds the 1.5 to 2.5 units ahead, so a retry can also land beside or behind the
        // tank.
        radius = 3.0f;
    }
}

void Movement::CreateWanderPointList(Vector2 lastTarget, Vector2 lastTarget1) {
    while (pointList.size() < 10) {
        const Vector2 heading = (lastTarget - lastTarget1).Normalized();
        const Vector2 to = RandomHop(lastTarget, heading, WanderRadius, 2.0f);
        // The first blocked hop ends the list without a retry; the two points from Wander already
        // make a route.
        if (!owner->CanWalkBetween(lastTarget, to)) {
            return;
        }
        pointList.push_back(to);
        lastTarget1 = lastTarget;
        lastTarget = to;
    }
}

}  // namespace tanks
