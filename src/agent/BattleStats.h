#pragma once
// The figures of a battle that reports need beyond kills and deaths: shots by weapon kind,
// counted hits, damage dealt and taken, and items picked, per tank.
//
// One per battle scene, reached through the battle's context; a context without one
// records nothing. Frame thread only.
#include <array>
#include <unordered_map>
#include <vector>

#include "vocabulary/Config.h"

namespace tanks {

class Tank;

struct TankFigures {
    // Shots fired, indexed by weapon kind value (1 Blaster .. 4 RailGun); a shotgun shell
    // counts as one shot.
    std::array<int, 5> shots{};
    int hits = 0;              // counted hits on opponents (or allies with friendly fire)
    float damageDealt = 0.0f;  // health taken from others by this tank's hits
    float damageTaken = 0.0f;  // health lost to hits
    int healthPicked = 0;
    int weaponsPicked = 0;
    // The weapon kind value of the projectile that last took health from this tank (so,
    // once it is destroyed, what destroyed it); 0 before any.
    int lastHitBy = 0;
};

class BattleStats {
public:
    BattleStats() = default;
    BattleStats(const BattleStats&) = delete;
    BattleStats& operator=(const BattleStats&) = delete;

    void RecordShot(const Tank& shooter, ItemType weapon);
    // A counted hit that cost `victim` `loss` health; `shooter` may be null.
    void RecordHit(const Tank* shooter, const Tank& victim, float loss);
    // The weapon whose projectile is about to hit `victim` (recorded just before its hit).
    void RecordHitWeapon(const Tank& victim, ItemType weapon);
    void RecordItem(const Tank& bot, ItemType item);

    // The figures of one tank (zero for a tank never recorded).
    const TankFigures& Of(const Tank& bot) const;
    // Every tank's figures back to zero (the tanks stay known, so recording them again
    // allocates nothing).
    void Clear() {
        for (auto& [tank, counted] : figures) {
            counted = TankFigures{};
        }
    }
    // Makes room for the figures of these tanks ahead of their first record.
    void Prepare(const std::vector<Tank*>& tanks) {
        for (const Tank* tank : tanks) {
            figures.try_emplace(tank);
        }
    }

private:
    std::unordered_map<const Tank*, TankFigures> figures;
};

}  // namespace tanks
