#pragma once
// The bot's state as numbers for the goal evaluators.
#include "vocabulary/Config.h"

namespace tanks {

class Tank;

class BotFeature {
public:
    BotFeature() = delete;

    // Health over maximum health, 0 to 1.
    static float Health(const Tank& bot);
    // Starts an item search on the bot's path planner; answered later by a message.
    static void RequestDistacneToItem(Tank& bot, ItemType itemType);
    // The length of the planner's current path, clamped to [5, 100] and divided by 100;
    // 1 when the planner holds no path. The item type is not consulted.
    static float DistanceToItem(const Tank& bot, ItemType itemType);
    // 0.5 plus half the share of the shotgun, rail gun and rocket rounds out of 150.
    static float TotalWeaponStrength(const Tank& bot);
    // From path cost (-999 for no path) to the distance feature.
    static float DistanceFromPathCost(float cost);
};

}  // namespace tanks
