/*
 * Decides which strategy a bot follows by comparing scores, then keeps the winner running until it
 * ends. Process starts an arbitration when the brain is inactive; the instant scores are taken at
 * once, and the search answer reaching HandleMessage completes the comparison. The winner's
 * SetGoal then sets the strategy, and the AddGoal methods replace the running subgoal only when a
 * different one is asked for. isArbitrating directs both Process and HandleMessage, so it must be
 * right before either runs.
 */
#include "brain/GoalThink.h"

#include <array>
#include <limits>

#include "agent/BattleContext.h"
#include "agent/BattleObserver.h"
#include "agent/Tank.h"
#include "entity/Telegram.h"
#include "platform/Random.h"

namespace tanks {

namespace {
// The three character biases b1, b2, b3, drawn in that order.
std::array<float, 3> DrawBiases() {
    std::array<float, 3> biases{};
    for (float& bias : biases) {
        // Health is weighted by 3 and attack by 2 in the constructor, so their final biases lie in
        // 1.5 to 4.5 and 1 to 3, while explore keeps 0.5 to 1.5.
        bias = Random::Range(0.5f, 1.5f);
    }
    return biases;
}
}  // namespace

GoalThink::GoalThink(Tank& bot) : GoalThink(bot, DrawBiases()) {}

GoalThink::GoalThink(Tank& bot, float b1, float b2, float b3)
    : GoalThink(bot, std::array<float, 3>{b1, b2, b3}) {}

GoalThink::GoalThink(Tank& bot, const std::array<float, 3>& biases)
    : GoalComposite(&bot, GoalType::Think) {
    explore.Prepare(bot);
    attackTarget.Prepare(bot);
    getItem.Prepare(bot, ItemType::Health);
    instantEvaluators.push_back(std::make_unique<ExploreGoalEvaluator>(biases[1]));
    instantEvaluators.push_back(std::make_unique<AttackTargetGoalEvaluator>(2.0f * biases[2]));
    waitingEvaluators.push_back(std::make_unique<GetHealthGoalEvaluator>(3.0f * biases[0]));
}

GoalThink::~GoalThink() = default;

void GoalThink::Activate() {
    status = GoalStatus::Active;
    Arbitrate();
}

void GoalThink::Arbitrate() {
    // Set before the search is asked for; otherwise HandleMessage would pass the answer on to a
    // subgoal.
    isArbitrating = true;
    mostDesirable = nullptr;
    // Starting at the lowest float lets even a negative score win, so the instant round leaves
    // mostDesirable set.
    bestValue = std::numeric_limits<float>::lowest();
    // NextArbitration increments before it indexes, so -1 makes it begin with evaluator 0.
    currentEvaluatorIdx = -1;
    HandleInstantEvaluator();
    NextArbitration();
}

void GoalThink::HandleInstantEvaluator() {
    for (const auto& evaluator : instantEvaluators) {
        const float desirability = evaluator->CalculateDesirability(Owner());
        evaluator->KeepScore(desirability);
        if (desirability >= bestValue) {  // a later evaluator wins a tie
            bestValue = desirability;
            mostDesirable = evaluator.get();
        }
    }
}

// The caller must make sure that another waiting evaluator exists, as the index is not checked
// here.
void GoalThink::NextArbitration() {
    currentEvaluatorIdx += 1;
    waitingEvaluators[static_cast<std::size_t>(currentEvaluatorIdx)]->InitCalculating(Owner());
}

void GoalThink::HandleWaitingEvaluator() {
    GoalEvaluator& evaluator = *waitingEvaluators[static_cast<std::size_t>(currentEvaluatorIdx)];
    const float desirability = evaluator.CalculateDesirability(Owner());
    evaluator.KeepScore(desirability);
    if (desirability > bestValue) {  // an instant evaluator wins a tie
        bestValue = desirability;
        mostDesirable = &evaluator;
    }
    // With the single waiting evaluator added by the constructor, 0 + 1 < 1 is false and the
    // choice is settled on the first answer.
    if (currentEvaluatorIdx + 1 < static_cast<int>(waitingEvaluators.size())) {
        NextArbitration();
        return;
    }
    // Cleared before the goal is set, so messages for the new strategy are forwarded to it.
    isArbitrating = false;
    const Goal* before = FrontMost();
    // The type is copied out as a number because SetGoal may remove the goal that before points
    // to.
    const int previous = before != nullptr ? static_cast<int>(before->GetGoalType()) : -1;
    mostDesirable->SetGoal(Owner());
    if (BattleObserver* observer = Owner().Context().observer)
        TellChoice(*observer, previous);
}

void GoalThink::TellChoice(BattleObserver& observer, int previous) const {
    const Goal* after = FrontMost();
    const int chosen = after != nullptr ? static_cast<int>(after->GetGoalType()) : -1;
    // Choosing the same kind of strategy again is not reported.
    if (chosen == previous)
        return;
    std::array<StrategyScore, MaxEvaluators> scores{};
    std::size_t count = 0;
    for (const auto* list : {&instantEvaluators, &waitingEvaluators}) {
        for (const auto& evaluator : *list) {
            if (count < scores.size())
                scores[count++] = {evaluator->Installs(), evaluator->LastScore()};
        }
    }
    // The span refers to a local array, so the observer must copy any scores it wants to keep.
    observer.GoalChanged(Owner(), previous, chosen, std::span(scores.data(), count));
}

GoalStatus GoalThink::Process() {
    ActivateIfInactive();
    if (!isArbitrating) {
        const GoalStatus result = ProcessSubgoals();
        if (result == GoalStatus::Completed || result == GoalStatus::Failed) {
            // Going back to inactive, not completed or failed, makes the next Process call
            // arbitrate anew.
            status = GoalStatus::Inactive;
        }
    }
    return status;
}

bool GoalThink::HandleMessage(const Telegram& msg) {
    if (!isArbitrating) {
        return ForwardMessageToFrontMostSubgoal(msg);
    }
    // A failed search is an answer too; without it the brain would go on waiting.
    if (msg.type == MessageType::PathReady || msg.type == MessageType::NoPathAvailable) {
        HandleWaitingEvaluator();
        return true;
    }
    return false;
}

void GoalThink::AddGoalExplore() {
    if (IsNotPresent(GoalType::Explore)) {
        RemoveAllSubgoals();
        AddOwnSubgoal(explore.Start(Owner()));
    }
}

void GoalThink::AddGoalAttackTarget() {
    if (IsNotPresent(GoalType::AttackTarget)) {
        RemoveAllSubgoals();
        AddOwnSubgoal(attackTarget.Start(Owner()));
    }
}

void GoalThink::AddGoalGetItem(ItemType itemType) {
    // The item kind counts as well: a request for another item replaces the present fetch, while
    // one for the same item leaves it running.
    if (!IsPresentGetItem(itemType)) {
        RemoveAllSubgoals();
        AddOwnSubgoal(getItem.Start(Owner(), itemType));
    }
}

void GoalThink::Reset() {
    RemoveAllSubgoals();
    // A search answer arriving after this no longer reaches the evaluators.
    isArbitrating = false;
}

}  // namespace tanks
