#pragma once
// The battle event log: one JSON object per line for every match start and end, shot,
// counted hit, item pick-up, death and change of a bot's top-level goal, and a sample of
// every living tank twice a second (position, health, goals, the nearest health item),
// which is what figures about movement and health need. docs/events.md lists the fields.
//
// The log only reads the battle: a battle plays the same with it and without it. The
// battle scene tells it of the match's start, end and frames; the tanks, weapons and items
// tell it of the rest through the battle's context.
#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "agent/BattleObserver.h"
#include "scene/JsonLine.h"

namespace tanks {

class World;

class EventLog final : public BattleObserver {
public:
    // Samples of the living tanks are this far apart. [Units: game seconds]
    static constexpr float SampleInterval = 0.5f;

    // Lines go to `out`; `seed` is the random seed of the series, stated at each match start.
    EventLog(std::ostream& out, std::optional<std::uint32_t> seed);

    // The match of `world` has begun (the first match once the world is built, then each
    // next match).
    void MatchStarted(const World& world);
    // The current match's result is decided.
    void MatchEnded();
    // A frame of the world has run: samples the tanks when one is due.
    void FrameDone();

    void Shot(const Tank& shooter, ItemType weapon, Vector2 aim) override;
    void Hit(const Tank* shooter, const Tank& victim, ItemType kind, float loss) override;
    void ItemPicked(const Tank& tank, ItemType kind, float healthBefore) override;
    void Died(const Tank& victim, const Tank* killer, ItemType weapon) override;
    void GoalChanged(const Tank& bot, int previous, int chosen,
                     std::span<const StrategyScore> scores) override;

private:
    // Starts a line of `event` with the match index and the time into the match.
    JsonLine& Begin(std::string_view event);
    void Write();
    void Sample(const Tank& tank);
    std::string TankList() const;
    std::string Winner() const;
    // Straight-line distance to the nearest health item on the map, if any is there now.
    std::optional<float> NearestHealth(const Tank& tank) const;

    std::ostream& out;
    std::optional<std::uint32_t> seed;
    const World* world = nullptr;
    JsonLine line;
    std::string scratch;
    int match = -1;
    float matchBegan = 0.0f;  // [Units: seconds of the scene clock]
    float nextSample = 0.0f;  // [Units: seconds into the match]
};

}  // namespace tanks
