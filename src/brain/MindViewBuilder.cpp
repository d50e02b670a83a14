/*
 * Copies the state of a tank's brain, path, memory and weapons into a MindView through const
 * access, so that taking the picture does not disturb the tank. FillMindView reads the clock once
 * and hands that time to the memory and weapon parts, which keeps their ages comparable. The four
 * Fill helpers write separate fields and do not depend on each other's order. Each list is cleared
 * before it is refilled or is handed to the planner to fill.
 */
#include "brain/MindViewBuilder.h"

#include "agent/BattleContext.h"
#include "agent/Tank.h"
#include "arms/weapons/Weapon.h"
#include "arms/weapons/WeaponSystem.h"
#include "brain/GoalThink.h"
#include "brain/MindView.h"
#include "brain/SensoryMemory.h"
#include "brain/TargetingSystem.h"
#include "brain/goals/GoalComposite.h"
#include "platform/Clock.h"
#include "space/locomotion/Movement.h"
#include "space/nav/PathManager.h"
#include "space/nav/PathPlanner.h"

#include <cmath>

namespace tanks {

namespace {

// Seconds since `time`, or -1 when it never happened (a negative time).
float AgeOf(float time, float now) {
    // At time 15 an event of time 12 gives 3. Time 0 counts as a real event, since only negative
    // times mean never.
    return time < 0.0f ? -1.0f : now - time;
}

// The goals of `composite`'s stack, the front-most first, each followed by its own.
void AddGoals(const GoalComposite& composite, int depth, MindView& view) {
    const auto& stack = composite.SubGoals();
    // The stack is walked backwards because its front-most goal is stored last.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        const Goal& goal = **it;
        view.goals.push_back({goal.GetGoalType(), goal.Status(), depth});
        // Only composites have subgoals, so the cast yields null for a plain goal and the
        // recursion ends there.
        if (const auto* inner = dynamic_cast<const GoalComposite*>(&goal)) {
            AddGoals(*inner, depth + 1, view);
        }
    }
}

void FillBrain(const Tank& tank, MindView& view) {
    const GoalThink& brain = tank.GetBrain();
    view.brainStatus = brain.Status();
    view.arbitrating = brain.IsArbitrating();
    view.goals.clear();
    // Starts with the brain's subgoals, so the brain itself is not listed and its strategy gets
    // depth 0.
    AddGoals(brain, 0, view);
    view.scores.clear();
    // Compared by address below; while it is null, before the first arbitration, no score is
    // marked as chosen.
    const GoalEvaluator* chosen = brain.MostDesirable();
    for (const auto& evaluator : brain.InstantEvaluators()) {
        view.scores.push_back({static_cast<GoalType>(evaluator->Installs()), evaluator->LastScore(),
                               false, false, evaluator.get() == chosen});
    }
    // One waiting evaluator is asked at a time; while the arbitration waits, it is the one.
    for (const auto& evaluator : brain.WaitingEvaluators()) {
        view.scores.push_back({static_cast<GoalType>(evaluator->Installs()), evaluator->LastScore(),
                               true, brain.IsArbitrating(), evaluator.get() == chosen});
    }
}

void FillPath(const Tank& tank, MindView& view) {
    const PathPlanner& planner = tank.GetPathPlanner();
    PathPlanner::SearchFigures figures;
    // Nodes and figures are fetched in one call, so that they are shown as the result of one
    // search.
    planner.CopyLastSearch(view.searchNodes, figures);
    planner.CopyPath(view.pathPoints);
    view.searchPending = planner.IsSearchPending();
    view.searchRan = figures.ran;
    view.searchForItem = figures.forItem;
    view.searchExpanded = figures.expanded;
    view.searchSeconds = figures.seconds;
    const Movement& movement = tank.GetMovement();
    view.segments.clear();
    for (const MoveSegment& segment : movement.Segments()) {
        MindView::Segment copy;
        for (const Vector2 p : segment.Points()) {
            // count is both the write position and the final number of points, which IsCurve
            // relies on. A segment may have at most three points, the room there is in copy.
            copy.points[copy.count++] = p;
        }
        view.segments.push_back(copy);
    }
    view.currentSegment = movement.CurrentIdx();
    view.moving = movement.IsMoving();
    view.wandering = movement.IsWandering();
    const PathManager* paths = tank.Context().paths;
    // Without a path manager the queue is shown as empty.
    view.queueLength = paths != nullptr ? paths->Pending() : 0;
}

// Opponents beyond the memory span are listed too, only not marked as remembered. An opponent last
// seen at 10 and heard at 12 counts as heard only; one never seen is recognised by
// timeBecameVisible still having the value of a fresh record.
void FillMemory(const Tank& tank, float now, MindView& view) {
    const SensoryMemory& memory = tank.GetSensoryMemory();
    const Tank* target = tank.GetTargetingSystem().GetTarget();
    view.hasTarget = target != nullptr && tank.GetTargetingSystem().IsTargetPresent();
    // Falls back to a default vector, so the position of an earlier target does not linger in a
    // reused view.
    view.targetPosition = view.hasTarget ? target->Pos() : Vector2{};
    view.memorySpan = memory.MemorySpan();
    view.memory.clear();
    for (const auto& [opponent, record] : memory.Records()) {
        MindView::MemoryEntry entry;
        entry.tankId = opponent->ID();
        entry.name = opponent->Name();
        entry.alive = opponent->IsAlive();
        entry.lastSensedPosition = record.lastSensedPosition;
        entry.age = now - record.timeLastSensed;
        // The limit is inclusive: with a span of 5 s, a record exactly 5 s old is still
        // remembered.
        entry.remembered = entry.age <= memory.MemorySpan();
        entry.visible = record.isWithinFOV;
        // Never seen, or heard since it was last seen.
        entry.heardOnly = record.timeBecameVisible == MemoryRecord{}.timeBecameVisible ||
                          record.timeLastSensed > record.timeLastVisible;
        entry.shootable = record.isShootable;
        entry.target = view.hasTarget && opponent == target;
        view.memory.push_back(entry);
    }
}

void FillWeapons(const Tank& tank, float now, MindView& view) {
    const WeaponSystem& weapons = tank.GetWeaponSystem();
    view.weapons.clear();
    for (const auto& [kind, weapon] : weapons.Inventory()) {
        // Empty slots are left out, so an entry's index does not tell its kind; kind does.
        if (weapon != nullptr) {
            view.weapons.push_back({kind, weapon->RoundsRemaining(),
                                    weapon->LastDesirabilityScore(),
                                    weapon == weapons.CurrentWeapon()});
        }
    }
    view.choiceDistance = weapons.LastChoiceDistance();
    view.aiming = weapons.IsAimingTarget();
    const WeaponSystem::AimRecord& aim = weapons.LastAim();
    view.aimAge = AgeOf(aim.time, now);
    view.aimTarget = aim.target;
    view.aimPoint = aim.aimPoint;
    view.aimLed = aim.led;
    // Kept apart from aimAge because an aim may end before noise is added, for instance while the
    // turret is still turning; the noisy point can then be older than the aim point.
    view.noiseAge = AgeOf(aim.noiseTime, now);
    view.noisyPoint = aim.noisyPoint;
    view.noiseAngle = aim.noiseAngle;
    view.noiseLimit = weapons.AimNoise();
}

}  // namespace

// Assigns the view's fields anew on each call, so one view can be used for different tanks in turn
// without keeping values of the one before.
void FillMindView(const Tank& tank, MindView& view) {
    const float now = Clock::Main().Time();
    view.tankId = tank.ID();
    view.name = tank.Name();
    view.team = tank.Team();
    view.alive = tank.IsAlive();
    view.possessed = tank.IsPossessed();
    view.health = tank.Health();
    view.maxHealth = tank.MaxHealth();
    view.position = tank.Pos();
    view.heading = tank.Heading();
    view.fovAngle = tank.FOVAngle();
    view.fovDist = tank.FOVDist();
    // The constant is a squared distance, while the view holds a plain one: 160000 would become
    // 400.
    view.shotRange = std::sqrt(SensoryMemory::ShotRangeSq);
    FillBrain(tank, view);
    FillPath(tank, view);
    FillMemory(tank, now, view);
    FillWeapons(tank, now, view);
}

}  // namespace tanks
