#pragma once
// A read-only picture of one tank's mind at one moment, for onlookers such as the debug
// overlay: its goals and the scores that chose them, its path and the search behind it,
// what it remembers of its opponents, what it can see and shoot, how it rates its weapons
// and where it aims, and how busy the path worker is.
//
// Plain values only: a reader never reaches the brain through it. FillMindView (in
// MindViewBuilder.h) fills one in from a tank; refilling the same view reuses the room of
// its lists, so a view kept from frame to frame allocates nothing once they have grown.
//
// Units: world units, seconds of the match clock unless a field says otherwise, angles in
// radians.
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "brain/goals/Goal.h"
#include "platform/Vector2.h"
#include "vocabulary/Config.h"

namespace tanks {

struct MindView {
    // ---- Who ---------------------------------------------------------------------------------
    int tankId = -1;
    std::string_view name;  // the tank's own name; valid while the tank lives
    Team team = Team::Blue;
    bool alive = false;
    bool possessed = false;  // the player's tank: its brain is not run
    float health = 0.0f;
    float maxHealth = 0.0f;
    Vector2 position;
    Vector2 heading;  // the turret's facing, a unit vector

    // ---- Brain -------------------------------------------------------------------------------
    struct GoalEntry {
        GoalType type = GoalType::Think;
        GoalStatus status = GoalStatus::Inactive;
        int depth = 0;  // 0 for the top-level goal, 1 for its subgoals, and so on
    };
    struct ScoreEntry {
        GoalType installs = GoalType::Explore;  // the strategy the evaluator installs
        float score = 0.0f;                     // its desirability at its last rating
        bool waiting = false;                   // rated only when its item search answers
        bool awaited = false;                   // the arbitration under way waits for it
        bool chosen = false;                    // leads the arbitration, or won the last one
    };
    GoalStatus brainStatus = GoalStatus::Inactive;
    bool arbitrating = false;  // an arbitration waits for its item search: no goal runs
    // The goal tree below the brain, depth first: the top-level goal first, and at each
    // level the front-most subgoal before the ones queued under it.
    std::vector<GoalEntry> goals;
    std::vector<ScoreEntry> scores;  // instant evaluators first, then the waiting ones

    // ---- Path --------------------------------------------------------------------------------
    struct Segment {
        std::array<Vector2, 3> points{};  // a run's start and end, or a curve's start,
                                          // corner (control point) and end
        std::size_t count = 0;
        bool IsCurve() const { return count == 3; }
    };
    std::vector<Vector2> searchNodes;  // node centres the last search returned
    std::vector<Vector2> pathPoints;   // the path after smoothing
    std::vector<Segment> segments;     // the route the movement follows
    int currentSegment = 0;            // the segment being driven along
    bool moving = false;
    bool wandering = false;
    bool searchPending = false;  // a search asked for has not been answered yet

    // ---- Memory ------------------------------------------------------------------------------
    struct MemoryEntry {
        int tankId = -1;
        std::string_view name;
        bool alive = false;  // the opponent itself (a dead one's record stays)
        Vector2 lastSensedPosition;
        float age = 0.0f;         // since it was last seen or heard
        bool remembered = false;  // still within the memory span
        bool visible = false;     // in view at the last vision sweep
        bool heardOnly = false;   // last sensed by a gunshot, not by sight
        bool shootable = false;   // no wall between and within the shot range
        bool target = false;      // the current target
    };
    float memorySpan = 0.0f;
    std::vector<MemoryEntry> memory;
    bool hasTarget = false;
    Vector2 targetPosition;  // where the target truly is (valid with hasTarget)

    // ---- Perception --------------------------------------------------------------------------
    float fovAngle = 0.0f;   // the whole opening of the view cone
    float fovDist = 0.0f;    // how far the tank sees
    float shotRange = 0.0f;  // opponents closer than this with no wall between are shootable

    // ---- Weapons -----------------------------------------------------------------------------
    struct WeaponEntry {
        ItemType kind = ItemType::Blaster;
        int rounds = 0;             // -1: unlimited
        float desirability = 0.0f;  // at the last weapon choice
        bool inHand = false;
    };
    std::vector<WeaponEntry> weapons;  // the carried ones, Blaster to RailGun
    float choiceDistance = -1.0f;      // the target's distance at the last choice; -1: none
    bool aiming = false;               // the weapon system keeps aiming at the target
    float aimAge = -1.0f;              // since the last aim; -1: never aimed
    Vector2 aimTarget;                 // the target's position at that aim
    Vector2 aimPoint;                  // the point aimed at (led for slow projectiles)
    bool aimLed = false;
    float noiseAge = -1.0f;   // since noise was last added to an aim; -1: never
    Vector2 noisyPoint;       // that aim with its noise
    float noiseAngle = 0.0f;  // the noise drawn
    float noiseLimit = 0.0f;  // the largest noise of this tank's aim

    // ---- Navigation --------------------------------------------------------------------------
    int queueLength = 0;         // searches waiting for the path worker (all tanks)
    bool searchRan = false;      // the last delivered search ran (it had a map and a goal)
    bool searchForItem = false;  // it looked for the nearest item, else for a position
    int searchExpanded = 0;      // nodes it expanded
    float searchSeconds = 0.0f;  // [Units: real seconds] how long it took
};

}  // namespace tanks
