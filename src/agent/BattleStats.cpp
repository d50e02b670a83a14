#include "agent/BattleStats.h"

namespace tanks {
namespace {
BattleStats* instance = nullptr;
}  // namespace

BattleStats::BattleStats() {
    instance = this;
}

BattleStats::~BattleStats() {
    if (instance == this) {
        instance = nullptr;
    }
}

BattleStats* BattleStats::Instance() {
    return instance;
}

void BattleStats::RecordShot(const Tank& shooter, ItemType weapon) {
    const auto kind = static_cast<std::size_t>(weapon);
    if (instance != nullptr && kind < TankFigures{}.shots.size()) {
        instance->figures[&shooter].shots[kind] += 1;
    }
}

void BattleStats::RecordHit(const Tank* shooter, const Tank& victim, float loss) {
    if (instance == nullptr) {
        return;
    }
    instance->figures[&victim].damageTaken += loss;
    if (shooter != nullptr) {
        TankFigures& figures = instance->figures[shooter];
        figures.hits += 1;
        figures.damageDealt += loss;
    }
}

void BattleStats::RecordItem(const Tank& bot, ItemType item) {
    if (instance == nullptr) {
        return;
    }
    TankFigures& figures = instance->figures[&bot];
    if (item == ItemType::Health) {
        figures.healthPicked += 1;
    } else {
        figures.weaponsPicked += 1;
    }
}

const TankFigures& BattleStats::Of(const Tank& bot) const {
    static const TankFigures none;
    const auto found = figures.find(&bot);
    return found == figures.end() ? none : found->second;
}

}  // namespace tanks
