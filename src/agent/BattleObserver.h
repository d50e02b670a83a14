#pragma once
// What an onlooker hears of a battle as it happens: every shot, hit, item pick-up and
// death, and every change of a bot's strategy. The event log listens; a battle nobody
// watches has no observer, and an observer only reads what it is handed (the battle plays
// the same with or without one).
//
// Frame thread only. The tanks handed in are alive for the call.
#include <span>

#include "platform/Vector2.h"
#include "vocabulary/Config.h"

namespace tanks {

class Tank;

// One evaluator's score at the end of an arbitration.
struct StrategyScore {
    int goalType = 0;  // the GoalType value the evaluator installs
    float score = 0.0f;
};

class BattleObserver {
public:
    virtual ~BattleObserver() = default;

    // `shooter` fired `weapon` at the world point `aim` (a shotgun shell is one shot).
    virtual void Shot(const Tank& shooter, ItemType weapon, Vector2 aim) = 0;
    // A counted hit of a `kind` projectile cost `victim` `loss` health; `shooter` may be
    // null.
    virtual void Hit(const Tank* shooter, const Tank& victim, ItemType kind, float loss) = 0;
    // `tank` picked up an item of `kind` with `healthBefore` health.
    virtual void ItemPicked(const Tank& tank, ItemType kind, float healthBefore) = 0;
    // `victim` died to `killer` (may be null) and its `weapon` (0 when unknown).
    virtual void Died(const Tank& victim, const Tank* killer, ItemType weapon) = 0;
    // `bot`'s top-level goal went from `previous` to `chosen` (GoalType values, -1 for
    // none), with the scores of the arbitration that chose it.
    virtual void GoalChanged(const Tank& bot, int previous, int chosen,
                             std::span<const StrategyScore> scores) = 0;
};

}  // namespace tanks
