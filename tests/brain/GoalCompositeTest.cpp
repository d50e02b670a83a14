// The subgoal rules every composite goal relies on: one finished goal removed per call,
// failures reported at once, messages to the front-most subgoal first.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "brain/goals/GoalComposite.h"
#include "entity/Telegram.h"

namespace tanks {
namespace {

// An atomic goal whose Process() returns a scripted status and that writes what happens
// to it into a shared log.
class ScriptedGoal : public Goal {
public:
    // The log is held by reference and must outlive the goal. The null handed to Goal is fine here
    // because none of the overrides below uses it.
    ScriptedGoal(std::string goalName, std::vector<std::string>& eventLog,
                 GoalStatus result = GoalStatus::Active, GoalType goalType = GoalType::Wander)
        : Goal(nullptr, goalType), name(std::move(goalName)), log(eventLog), next(result) {}

    void Activate() override {
        status = GoalStatus::Active;
        log.push_back(name + ".Activate");
    }
    // Activation comes first, so a new goal logs Activate before Process while a running one logs
    // Process alone.
    GoalStatus Process() override {
        ActivateIfInactive();
        log.push_back(name + ".Process");
        // Overwrites whatever SetStatus() put there, so a status set from outside lasts only until
        // the goal is next processed.
        status = next;
        return status;
    }
    void Terminate() override { log.push_back(name + ".Terminate"); }
    // Logs the call even when it refuses the message, which lets a test see who was asked and not
    // just who answered.
    bool HandleMessage(const Telegram&) override {
        log.push_back(name + ".HandleMessage");
        return consumes;
    }

    // Changes the state between two Process() calls, the way a handled message can make a goal
    // fail.
    void SetStatus(GoalStatus value) { status = value; }

    std::string name;
    std::vector<std::string>& log;
    GoalStatus next;
    bool consumes = false;
};

// Adds no behaviour of its own: Process() is ProcessSubgoals() and nothing else. The using
// declarations let the tests call those base members directly.
class TestComposite : public GoalComposite {
public:
    TestComposite() : GoalComposite(nullptr, GoalType::Think) {}
    void Activate() override { status = GoalStatus::Active; }
    GoalStatus Process() override { return ProcessSubgoals(); }
    void Terminate() override {}
    using GoalComposite::IsNotPresent;
    using GoalComposite::ProcessSubgoals;
    using GoalComposite::RestartComposite;
};

// A goal that counts how it was made and restarted, for the slot tests.
class CountedGoal : public Goal {
public:
    // An empty type for the constructor's first argument. The slot needs it only to make the goal;
    // Restart() gets the remaining arguments.
    struct Maker {};
    CountedGoal(Maker&, int firstValue) : Goal(nullptr, GoalType::Wander), value(firstValue) {}
    // Puts the goal back to Inactive, as a newly made one would be, and counts the call so that a
    // restart can be told from a new object.
    void Restart(int newValue) {
        status = GoalStatus::Inactive;
        value = newValue;
        ++restarts;
    }
    void Activate() override { status = GoalStatus::Active; }
    GoalStatus Process() override { return status; }
    void Terminate() override {}

    int value;
    int restarts = 0;
};

class GoalCompositeTest : public ::testing::Test {
protected:
    // Pushes bottom-first: the last name given ends up front-most.
    ScriptedGoal& Push(const std::string& name, GoalStatus result = GoalStatus::Active,
                       GoalType type = GoalType::Wander) {
        // Moving the pointer does not move the goal, so the reference stays good while the goal is
        // on the stack. Do not use it after the goal may have been removed.
        auto goal = std::make_unique<ScriptedGoal>(name, log, result, type);
        ScriptedGoal& ref = *goal;
        composite.AddSubgoal(std::move(goal));
        return ref;
    }

    // Declared before the composite on purpose: members are destroyed in reverse order, so goals
    // still on the stack go before the log they refer to.
    std::vector<std::string> log;
    TestComposite composite;
};

TEST_F(GoalCompositeTest, EmptyStackCompletesWithoutCallingAnything) {
    // Nothing left to do counts as done, so a composite with no subgoals does not stall its
    // parent.
    EXPECT_EQ(composite.ProcessSubgoals(), GoalStatus::Completed);
    EXPECT_TRUE(log.empty());
}

TEST_F(GoalCompositeTest, NewGoalIsInactiveAndActivatedByItsFirstProcess) {
    ScriptedGoal& a = Push("A");
    EXPECT_TRUE(a.IsInactive());
    EXPECT_EQ(composite.ProcessSubgoals(), GoalStatus::Active);
    EXPECT_EQ(log, (std::vector<std::string>{"A.Activate", "A.Process"}));
}

TEST_F(GoalCompositeTest, CompletedFrontGoalIsPoppedAndTheNextOneRunsNextCall) {
    Push("C");
    Push("B");
    Push("A", GoalStatus::Completed);
    // A completes and is popped within this call, but B and C remain, so the composite is still
    // Active. B is not run until the next call.
    EXPECT_EQ(composite.ProcessSubgoals(), GoalStatus::Active);
    EXPECT_EQ(composite.SubGoals().size(), 2u);
    log.clear();
    composite.ProcessSubgoals();
    EXPECT_EQ(log, (std::vector<std::string>{"B.Activate", "B.Process"}));
}

TEST_F(GoalCompositeTest, LastGoalCompletingCompletesTheComposite) {
    Push("A", GoalStatus::Completed);
    // The same completion as with a fuller stack, but now nothing remains, and only then does
    // Completed reach the caller.
    EXPECT_EQ(composite.ProcessSubgoals(), GoalStatus::Completed);
    EXPECT_TRUE(composite.SubGoals().empty());
    EXPECT_EQ(log.back(), "A.Terminate");
}

TEST_F(GoalCompositeTest, FailureIsReportedAtOnceAndRemovedOnlyByTheNextCall) {
    Push("B");
    Push("A", GoalStatus::Failed);
    // The caller hears of the failure in the call where it happens, while A is still on the stack
    // and can be looked at.
    EXPECT_EQ(composite.ProcessSubgoals(), GoalStatus::Failed);
    ASSERT_EQ(composite.SubGoals().size(), 2u);
    log.clear();
    // This call first terminates and removes A, then runs B. The failure is not reported twice.
    EXPECT_EQ(composite.ProcessSubgoals(), GoalStatus::Active);
    EXPECT_EQ(log, (std::vector<std::string>{"A.Terminate", "B.Activate", "B.Process"}));
}

TEST_F(GoalCompositeTest, OnlyOneFinishedGoalIsRemovedPerCall) {
    Push("C");
    ScriptedGoal& b = Push("B");
    ScriptedGoal& a = Push("A");
    // Both upper goals are finished before the call. Removing every finished goal in a loop would
    // drop B without running it.
    b.SetStatus(GoalStatus::Completed);
    a.SetStatus(GoalStatus::Failed);
    // Needed because Process() replaces the status with this value; left at Active, B would stay
    // on the stack. B logs no Activate, as it is not Inactive.
    b.next = GoalStatus::Completed;
    composite.ProcessSubgoals();
    // A removed by step 1, then B processed (not removed unprocessed).
    EXPECT_EQ(log, (std::vector<std::string>{"A.Terminate", "B.Process", "B.Terminate"}));
    EXPECT_EQ(composite.SubGoals().size(), 1u);
}

TEST_F(GoalCompositeTest, OnlySubgoalFailedByAMessageMakesTheNextCallComplete) {
    ScriptedGoal& a = Push("A");
    a.SetStatus(GoalStatus::Failed);
    // Removing A empties the stack before anything is processed, so the result is Completed
    // although the only subgoal failed. A goal that must report such a failure has to keep it in
    // its own status.
    EXPECT_EQ(composite.ProcessSubgoals(), GoalStatus::Completed);
    EXPECT_EQ(log, (std::vector<std::string>{"A.Terminate"}));
}

TEST_F(GoalCompositeTest, InactiveResultTravelsUp) {
    Push("A", GoalStatus::Inactive);
    // Inactive is neither turned into Active nor treated as finished: the goal stays on the stack
    // and can activate again on the next call.
    EXPECT_EQ(composite.ProcessSubgoals(), GoalStatus::Inactive);
    EXPECT_EQ(composite.SubGoals().size(), 1u);
}

TEST_F(GoalCompositeTest, RemoveAllSubgoalsTerminatesFromTheFrontBackwards) {
    Push("C");
    Push("B");
    Push("A");
    composite.RemoveAllSubgoals();
    // The reverse of the order they were pushed in, so a goal is ended before those it was placed
    // on top of.
    EXPECT_EQ(log, (std::vector<std::string>{"A.Terminate", "B.Terminate", "C.Terminate"}));
    EXPECT_TRUE(composite.SubGoals().empty());
}

TEST_F(GoalCompositeTest, AnOwnSubgoalLeavesTheStackThroughTerminateAndStaysUsable) {
    ScriptedGoal own("own", log, GoalStatus::Completed);
    // Takes a reference and not ownership: popping calls Terminate() but must not delete the goal,
    // which is a local here.
    composite.AddOwnSubgoal(own);
    EXPECT_EQ(composite.ProcessSubgoals(), GoalStatus::Completed);
    EXPECT_TRUE(composite.SubGoals().empty());
    EXPECT_EQ(log, (std::vector<std::string>{"own.Activate", "own.Process", "own.Terminate"}));
    composite.AddOwnSubgoal(own);  // the same goal again
    EXPECT_EQ(composite.FrontMost(), &own);
    // The composite belongs to the fixture and outlives the local goal, so the goal must be off
    // the stack before this function returns.
    composite.RemoveAllSubgoals();
}

TEST_F(GoalCompositeTest, RestartDropsTheSubgoalsWithoutTerminatingThem) {
    ScriptedGoal own("own", log);
    composite.AddOwnSubgoal(own);
    Push("made");
    composite.ProcessSubgoals();
    // Clears the entries of the first run, so that an empty log afterwards proves that the restart
    // called no Terminate().
    log.clear();
    composite.RestartComposite();
    EXPECT_TRUE(composite.IsInactive());
    EXPECT_TRUE(composite.SubGoals().empty());
    EXPECT_TRUE(log.empty());
}

TEST(GoalSlot, MakesItsGoalOnceThenRestartsTheSameGoal) {
    GoalSlot<CountedGoal> slot;
    CountedGoal::Maker maker;
    CountedGoal& first = slot.Start(maker, 4);
    EXPECT_EQ(first.value, 4);
    EXPECT_EQ(first.restarts, 0);
    // Leaves the Inactive state, so the last check shows that Start() really reset the goal.
    first.Activate();
    CountedGoal& again = slot.Start(maker, 9);
    // The same address: the second Start() reuses the object through Restart(9) instead of
    // building another.
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.value, 9);
    EXPECT_EQ(again.restarts, 1);
    EXPECT_TRUE(again.IsInactive());
}

TEST_F(GoalCompositeTest, IsNotPresentLooksAtTheFrontMostSubgoalOnly) {
    EXPECT_TRUE(composite.IsNotPresent(GoalType::Explore));
    Push("explore", GoalStatus::Active, GoalType::Explore);
    EXPECT_FALSE(composite.IsNotPresent(GoalType::Explore));
    Push("wander", GoalStatus::Active, GoalType::Wander);
    // Explore is still on the stack, below the wander, yet it counts as not present because only
    // the front is looked at.
    EXPECT_TRUE(composite.IsNotPresent(GoalType::Explore));
}

TEST_F(GoalCompositeTest, MessageGoesToTheFrontMostSubgoalOnly) {
    // An empty stack has nobody to ask, so the message is reported as not handled.
    EXPECT_FALSE(composite.HandleMessage(Telegram{}));
    ScriptedGoal& below = Push("B");
    ScriptedGoal& front = Push("A");
    below.consumes = true;
    // B would take the message, but a refusal by A is final and is not passed further down.
    EXPECT_FALSE(composite.HandleMessage(Telegram{}));
    front.consumes = true;
    EXPECT_TRUE(composite.HandleMessage(Telegram{}));
    // Two entries for three calls: the first call found no subgoal to log anything.
    EXPECT_EQ(log, (std::vector<std::string>{"A.HandleMessage", "A.HandleMessage"}));
}

TEST(GoalTest, AtomicGoalRefusesSubgoals) {
    std::vector<std::string> log;
    ScriptedGoal atomic("A", log);
    try {
        atomic.AddSubgoal(std::make_unique<ScriptedGoal>("B", log));
        // Reached only if nothing was thrown. The try block is used because the message text is
        // checked too, not just the exception type.
        FAIL() << "no error raised";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Cannot add goals to atomic goals");
    }
}

TEST(GoalTest, TypeNamesFollowTheEnumeration) {
    EXPECT_EQ(GoalTypeName(GoalType::Wander), "Wander");
    EXPECT_EQ(GoalTypeName(GoalType::Explore), "Explore");
    EXPECT_EQ(GoalTypeName(GoalType::GetItem), "GetItem");
}

}  // namespace
}  // namespace tanks
