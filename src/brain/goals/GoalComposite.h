#pragma once
// A goal that reaches its aim through a stack of subgoals, of which only the front-most
// (the top of the stack) runs. A subgoal leaves the stack through Terminate(). A subgoal
// handed over as a std::unique_ptr is destroyed then; a composite's own subgoals (kept in
// GoalSlots of the composite) stay with it and are restarted the next time they are
// needed, so a brain that changes its mind does not allocate.
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "brain/goals/Goal.h"
#include "vocabulary/Config.h"

namespace tanks {

// A place for one of a composite's own subgoals: made on first use, restarted with the
// same arguments as its constructor's ever after. `G::Restart(args...)` leaves the goal as
// `G(owner, args...)` would make it, random draws included.
template <class G>
class GoalSlot {
public:
    // The goal, made fresh for `owner` (the composite's tank) or restarted.
    template <class Owner, class... Args>
    G& Start(Owner& owner, Args&&... args) {
        if (goal) {
            goal->Restart(std::forward<Args>(args)...);
        } else {
            goal.emplace(owner, std::forward<Args>(args)...);
        }
        return *goal;
    }
    // Makes the goal at set-up (as `G(owner, args...)`), so that its first Start allocates
    // nothing. Only for a goal whose constructor draws nothing from Random.
    template <class Owner, class... Args>
    void Prepare(Owner& owner, Args&&... args) {
        if (!goal) {
            goal.emplace(owner, std::forward<Args>(args)...);
        }
    }

private:
    std::optional<G> goal;
};

// An entry of a composite's stack: the subgoal, and the subgoal itself again when the
// composite was handed it to destroy.
class Subgoal {
public:
    explicit Subgoal(Goal& own) : goal(&own) {}
    explicit Subgoal(std::unique_ptr<Goal> made) : goal(made.get()), owned(std::move(made)) {}

    Goal& operator*() const { return *goal; }
    Goal* operator->() const { return goal; }
    Goal* get() const { return goal; }

private:
    Goal* goal;
    std::unique_ptr<Goal> owned;
};

class GoalComposite : public Goal {
public:
    // Room on the stack made up front: no composite stacks deeper than this in a battle.
    static constexpr std::size_t StackRoom = 4;

    GoalComposite(Tank* bot, GoalType goalType);
    ~GoalComposite() override;

    // Pushes the goal on top: it becomes the front-most subgoal at once, and is destroyed
    // when it leaves the stack.
    void AddSubgoal(std::unique_ptr<Goal> goal) override;
    // Pushes one of the composite's own goals (see GoalSlot) on top.
    void AddOwnSubgoal(Goal& goal);
    // The front-most subgoal sees the message first; the composite itself consumes nothing.
    bool HandleMessage(const Telegram& msg) override;
    // Pops and terminates every subgoal, front-most first.
    void RemoveAllSubgoals();

    // The stack, bottom first (the front-most subgoal is the last entry).
    const std::vector<Subgoal>& SubGoals() const { return subGoals; }
    // The front-most subgoal, or null.
    Goal* FrontMost() const { return subGoals.empty() ? nullptr : subGoals.back().get(); }

protected:
    bool ForwardMessageToFrontMostSubgoal(const Telegram& msg);
    // Removes at most one finished subgoal, then processes the front-most one.
    GoalStatus ProcessSubgoals();
    // True when the stack is empty or the front-most subgoal is of another type.
    bool IsNotPresent(GoalType goalType) const;
    // True when the front-most subgoal fetches items of that type.
    bool IsPresentGetItem(ItemType itemType) const;
    // Back to a fresh composite's state: Inactive, with an empty stack. The subgoals are
    // dropped without being terminated, as when a composite is destroyed.
    void RestartComposite();

private:
    void PopFront();

    std::vector<Subgoal> subGoals;
};

}  // namespace tanks
