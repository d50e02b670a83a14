#pragma once
// The brain of a bot: the root goal that arbitrates between strategies (explore, attack
// the target, fetch health), installs the winner as its single subgoal and runs it until
// it ends; then it decides again.
//
// Instant evaluators are rated as soon as an arbitration starts; waiting evaluators start
// an item search and are rated when the planner's answer arrives as a message. While an
// arbitration waits the brain runs no subgoal.
#include <array>
#include <memory>
#include <vector>

#include "brain/goals/GoalAttackTarget.h"
#include "brain/goals/GoalComposite.h"
#include "brain/goals/GoalEvaluator.h"
#include "brain/goals/GoalExplore.h"
#include "brain/goals/GoalGetItem.h"
#include "vocabulary/Config.h"

namespace tanks {

class BattleObserver;

class GoalThink : public GoalComposite {
public:
    // Draws the three character biases from the shared random source, in order b1, b2, b3.
    explicit GoalThink(Tank& bot);
    // With given biases: explore = b2, attack = 2 * b3, health = 3 * b1.
    GoalThink(Tank& bot, float b1, float b2, float b3);
    ~GoalThink() override;

    void Activate() override;
    GoalStatus Process() override;
    void Terminate() override {}
    bool HandleMessage(const Telegram& msg) override;

    void AddGoalExplore();
    void AddGoalAttackTarget();
    void AddGoalGetItem(ItemType itemType);
    // Abandons the running strategy and any arbitration under way.
    void Reset();

    bool IsArbitrating() const { return isArbitrating; }
    float BestValue() const { return bestValue; }
    const GoalEvaluator* MostDesirable() const { return mostDesirable; }
    const std::vector<std::unique_ptr<GoalEvaluator>>& InstantEvaluators() const {
        return instantEvaluators;
    }
    const std::vector<std::unique_ptr<GoalEvaluator>>& WaitingEvaluators() const {
        return waitingEvaluators;
    }

    // No brain rates more strategies than this.
    static constexpr std::size_t MaxEvaluators = 4;

private:
    // Tells the observer of a change of the top-level goal, with the arbitration's scores.
    void TellChoice(BattleObserver& observer, int previous) const;
    // Biases b1, b2, b3.
    GoalThink(Tank& bot, const std::array<float, 3>& biases);
    void Arbitrate();
    void HandleInstantEvaluator();
    void NextArbitration();
    void HandleWaitingEvaluator();

    std::vector<std::unique_ptr<GoalEvaluator>> instantEvaluators;
    std::vector<std::unique_ptr<GoalEvaluator>> waitingEvaluators;
    bool isArbitrating = false;
    GoalEvaluator* mostDesirable = nullptr;
    float bestValue = 0.0f;
    int currentEvaluatorIdx = -1;
    // The strategies, made on first use and reused.
    GoalSlot<GoalExplore> explore;
    GoalSlot<GoalAttackTarget> attackTarget;
    GoalSlot<GoalGetItem> getItem;
};

}  // namespace tanks
