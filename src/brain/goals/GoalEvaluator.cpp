/*
 * Scores the brain's strategies and installs the chosen one through the bot's brain. Exploring and
 * attacking are rated from the bot's present state, while fetching health needs its path request
 * answered before its score means anything.
 */
#include "brain/goals/GoalEvaluator.h"

#include <algorithm>

#include "agent/Tank.h"
#include "brain/GoalThink.h"
#include "brain/TargetingSystem.h"
#include "brain/goals/BotFeature.h"

namespace tanks {

float ExploreGoalEvaluator::CalculateDesirability(Tank&) {
    return 0.05f * characterBias;
}

void ExploreGoalEvaluator::SetGoal(Tank& bot) {
    bot.GetBrain().AddGoalExplore();
}

float AttackTargetGoalEvaluator::CalculateDesirability(Tank& bot) {
    if (!bot.GetTargetingSystem().IsTargetPresent()) {
        return 0.0f;
    }
    // Health 0.8 and weapon strength 0.6 give 0.48 at a bias of 1.
    return BotFeature::Health(bot) * BotFeature::TotalWeaponStrength(bot) * characterBias;
}

void AttackTargetGoalEvaluator::SetGoal(Tank& bot) {
    bot.GetBrain().AddGoalAttackTarget();
}

float GetHealthGoalEvaluator::CalculateDesirability(Tank& bot) {
    const float distance = BotFeature::DistanceToItem(bot, ItemType::Health);
    // The exact comparison works because no path gives exactly 1, as does any cost of 100 or more;
    // both rule the item out.
    if (distance == 1.0f) {
        return 0.0f;
    }
    // Health 0.5 at distance 0.25 gives 0.5 * 0.2 / 0.25 = 0.4. The distance is at least 0.05, so
    // the division is defined.
    const float desire = (1.0f - BotFeature::Health(bot)) * 0.2f / distance;
    // The bias is applied after the clamp, so one above 1 can lift the score past 1.
    return std::clamp(desire, 0.0f, 1.0f) * characterBias;
}

void GetHealthGoalEvaluator::InitCalculating(Tank& bot) {
    BotFeature::RequestDistacneToItem(bot, ItemType::Health);
}

void GetHealthGoalEvaluator::SetGoal(Tank& bot) {
    bot.GetBrain().AddGoalGetItem(ItemType::Health);
}

int ExploreGoalEvaluator::Installs() const {
    return static_cast<int>(GoalType::Explore);
}

int AttackTargetGoalEvaluator::Installs() const {
    return static_cast<int>(GoalType::AttackTarget);
}

int GetHealthGoalEvaluator::Installs() const {
    return static_cast<int>(GoalType::GetItem);
}

}  // namespace tanks
