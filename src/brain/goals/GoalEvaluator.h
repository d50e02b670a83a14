#pragma once
// Rates how desirable one strategy of the brain is now, and installs it when it wins.
// A waiting evaluator first starts an asynchronous request (InitCalculating) and is rated
// when the answer arrives; an instant one is rated at once.
namespace tanks {

class Tank;

class GoalEvaluator {
public:
    explicit GoalEvaluator(float bias) : characterBias(bias) {}
    virtual ~GoalEvaluator() = default;
    GoalEvaluator(const GoalEvaluator&) = delete;
    GoalEvaluator& operator=(const GoalEvaluator&) = delete;

    virtual float CalculateDesirability(Tank& bot) = 0;
    virtual void InitCalculating(Tank&) {}
    virtual void SetGoal(Tank& bot) = 0;

    float CharacterBias() const { return characterBias; }
    // The GoalType value of the strategy this evaluator installs.
    virtual int Installs() const = 0;
    // The score of the last rating (0 before the first), kept for onlookers.
    float LastScore() const { return lastScore; }
    void KeepScore(float score) { lastScore = score; }

protected:
    float characterBias;
    float lastScore = 0.0f;
};

// Explore the map: a small constant desirability, so that a bot with nothing better to do
// explores.
class ExploreGoalEvaluator : public GoalEvaluator {
public:
    using GoalEvaluator::GoalEvaluator;
    float CalculateDesirability(Tank& bot) override;
    void SetGoal(Tank& bot) override;
    int Installs() const override;
};

// Attack the current target: grows with health and with the rounds of the strong weapons.
class AttackTargetGoalEvaluator : public GoalEvaluator {
public:
    using GoalEvaluator::GoalEvaluator;
    float CalculateDesirability(Tank& bot) override;
    void SetGoal(Tank& bot) override;
    int Installs() const override;
};

// Fetch health: waits for the item search to learn how far the nearest health item is.
class GetHealthGoalEvaluator : public GoalEvaluator {
public:
    using GoalEvaluator::GoalEvaluator;
    float CalculateDesirability(Tank& bot) override;
    void InitCalculating(Tank& bot) override;
    void SetGoal(Tank& bot) override;
    int Installs() const override;
};

}  // namespace tanks
