/*
 * Keeps a running tally per tank, keyed by the tank's address, where the first record of a tank
 * creates its zeroed entry.
 */
#include "agent/BattleStats.h"

namespace tanks {
void BattleStats::RecordShot(const Tank& shooter, ItemType weapon) {
    const auto kind = static_cast<std::size_t>(weapon);
    // A kind outside the array (0 to 4) is ignored; a negative value becomes huge in the cast and
    // is dropped too.
    if (kind < TankFigures{}.shots.size()) {
        figures[&shooter].shots[kind] += 1;
    }
}

void BattleStats::RecordHit(const Tank* shooter, const Tank& victim, float loss) {
    figures[&victim].damageTaken += loss;
    if (shooter != nullptr) {
        TankFigures& dealt = figures[shooter];
        dealt.hits += 1;
        dealt.damageDealt += loss;
    }
}

void BattleStats::RecordHitWeapon(const Tank& victim, ItemType weapon) {
    figures[&victim].lastHitBy = static_cast<int>(weapon);
}

void BattleStats::RecordItem(const Tank& bot, ItemType item) {
    TankFigures& picked = figures[&bot];
    if (item == ItemType::Health) {
        picked.healthPicked += 1;
    } else {
        picked.weaponsPicked += 1;
    }
}

const TankFigures& BattleStats::Of(const Tank& bot) const {
    // Looking up an unknown tank returns this shared zero entry and adds nothing to the map.
    static const TankFigures none;
    const auto found = figures.find(&bot);
    return found == figures.end() ? none : found->second;
}

}  // namespace tanks
