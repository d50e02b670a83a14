#pragma once
// Plays a whole series headless on a loaded battle scene with a fixed frame step, as a
// person who always presses "next match" would, and collects what happened: per match the
// winner, the game time and every tank's figures; the series result the menu shows; the
// kill feed; and the bots found stuck.
#include <array>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/StuckDetector.h"
#include "scene/FrameCosts.h"
#include "vocabulary/Config.h"

namespace tanks {

class BattleScene;
class Tank;

struct TankReport {
    std::string name;
    Team team = Team::Blue;
    bool isPlayer = false;
    int kills = 0;   // in this match (a team kill takes one off)
    int deaths = 0;  // in this match
    int level = 1;   // at the end of the match
    float maxHealth = 0.0f;
    float attack = 0.0f;
    float defence = 0.0f;
    float speed = 0.0f;
    std::array<int, 5> shots{};  // by weapon kind value, 1 Blaster .. 4 RailGun
    int hits = 0;
    float damageDealt = 0.0f;
    float damageTaken = 0.0f;
    int healthPicked = 0;
    int weaponsPicked = 0;
};

struct MatchReport {
    int index = 0;
    // "Blue" or "Red" in TwoSides; the name of the last tank standing in Survival; empty
    // when the match did not end.
    std::string winner;
    float time = 0.0f;   // game seconds
    bool ended = false;  // false when the time limit ran out first
    std::string shown;   // the match result the menu showed ("Win" / "Lost")
    std::vector<TankReport> tanks;
};

struct KillReport {
    int match = 0;  // index of the match
    std::string killer;
    std::string victim;
    // The kind value of the weapon whose projectile destroyed the victim (0 unknown).
    int weapon = 0;
};

struct SeriesReport {
    std::vector<MatchReport> matches;
    // The series result the menu shows ("YOU WIN!", "DRAW!", "YOU LOST!"); empty when the
    // series did not finish (a match ran out of time).
    std::string result;
    int blueScore = 0;
    int redScore = 0;
    std::vector<std::string> killFeed;  // "A destroyed B", in order
    std::vector<KillReport> kills;      // the same kills with their match and weapon
    std::vector<StuckReport> stuck;
    double gameSeconds = 0.0;
    FrameCosts frameCosts;  // what each frame cost on this machine, by tanks alive
};

struct SeriesOptions {
    float frameDelta = 1.0f / 60.0f;  // [Units: game seconds per frame]
    float maxMatchTime = 600.0f;      // [Units: game seconds] per match
    bool watchPlayer = true;          // the player's tank is driven by a bot's mind
    // Called after every frame, for onlookers that read the battle; null: nothing.
    std::function<void()> afterEachFrame;
};

class SeriesRunner {
public:
    SeriesRunner(BattleScene& scene, SeriesOptions options);

    SeriesReport Run();

private:
    MatchReport PlayMatch(int index);
    void CollectKillFeed(int match);
    std::vector<TankReport> Figures() const;
    std::string Winner() const;

    BattleScene& scene;
    SeriesOptions options;
    StuckDetector stuck;
    SeriesReport report;
    // Kills and deaths of each tank when the match began (the tanks keep series counts).
    std::unordered_map<const Tank*, std::pair<int, int>> countsAtStart;
};

}  // namespace tanks
