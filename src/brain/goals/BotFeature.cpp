/*
 * Reduces a tank's health, path length and ammunition to plain numbers for rating goals. The
 * distance takes two steps: one call starts the search, and a later one reads whatever path cost
 * the planner then holds.
 */
#include "brain/goals/BotFeature.h"

#include <algorithm>

#include "agent/Tank.h"
#include "arms/weapons/WeaponSystem.h"
#include "space/nav/PathPlanner.h"

namespace tanks {

float BotFeature::Health(const Tank& bot) {
    return bot.Health() / bot.MaxHealth();
}

void BotFeature::RequestDistacneToItem(Tank& bot, ItemType itemType) {
    bot.GetPathPlanner().RequestPathTo(itemType);
}

float BotFeature::DistanceToItem(const Tank& bot, ItemType) {
    return DistanceFromPathCost(bot.GetPathPlanner().GetPathCost());
}

float BotFeature::DistanceFromPathCost(float cost) {
    if (cost < 0.0f) {
        return 1.0f;
    }
    // A cost of 2 gives 0.05 and 40 gives 0.4; the lower limit keeps the result usable as a
    // divisor.
    return std::clamp(cost, 5.0f, 100.0f) / 100.0f;
}

float BotFeature::TotalWeaponStrength(const Tank& bot) {
    const WeaponSystem& weapons = bot.GetWeaponSystem();
    const int rounds = weapons.GetAmmoRemainingForWeapon(ItemType::Shotgun) +
                       weapons.GetAmmoRemainingForWeapon(ItemType::RailGun) +
                       weapons.GetAmmoRemainingForWeapon(ItemType::Rocket);
    // 30 rounds give 0.6 and 150 give 1; more rounds go above 1.
    return 0.5f + static_cast<float>(rounds) * 0.5f / 150.0f;
}

}  // namespace tanks
