#pragma once
// The base of every goal of a bot's brain: a type fixed at creation, a status that starts
// out Inactive, and the tank whose goal it is (not owned; the tank outlives its goals).
//
// A goal is activated lazily by its first Process(), processed once per frame through its
// parent and terminated exactly once when its parent removes it. Atomic goals derive from
// Goal directly; goals with subgoals derive from GoalComposite.
#include <cstdint>
#include <memory>
#include <string_view>

namespace tanks {

class Tank;
struct Telegram;

enum class GoalStatus : std::int32_t { Active = 0, Inactive = 1, Completed = 2, Failed = 3 };

enum class GoalType : std::int32_t {
    Wander = 0,
    TraverseEdge = 1,    // no goal carries it
    SeekToPosition = 2,  // no goal carries it
    DodgeSideToSide = 3,
    Think = 4,
    FollowPath = 5,
    MoveToPosition = 6,
    AttackTarget = 7,
    HuntTarget = 8,
    Explore = 9,
    GetItem = 10,
};

// The enumeration member's name ("Explore"), for reports.
std::string_view GoalTypeName(GoalType type);

class Goal {
public:
    // `owner` may be null only for goals that never touch their tank (framework tests).
    Goal(Tank* ownerBot, GoalType goalType) : owner(ownerBot), type(goalType) {}
    virtual ~Goal() = default;
    Goal(const Goal&) = delete;
    Goal& operator=(const Goal&) = delete;

    virtual void Activate() = 0;
    virtual GoalStatus Process() = 0;
    virtual void Terminate() = 0;
    // True when the message was consumed. By default a goal consumes nothing.
    virtual bool HandleMessage(const Telegram& msg);
    // Atomic goals have no subgoals: raises std::logic_error "Cannot add goals to atomic goals".
    virtual void AddSubgoal(std::unique_ptr<Goal> goal);

    bool IsComplete() const { return status == GoalStatus::Completed; }
    bool IsActive() const { return status == GoalStatus::Active; }
    bool IsInactive() const { return status == GoalStatus::Inactive; }
    bool HasFailed() const { return status == GoalStatus::Failed; }
    GoalType GetGoalType() const { return type; }
    GoalStatus Status() const { return status; }
    Tank& Owner() const { return *owner; }

protected:
    void ActivateIfInactive();
    void ReactivateIfFailed();

    Tank* owner;
    GoalType type;
    GoalStatus status = GoalStatus::Inactive;
};

}  // namespace tanks
