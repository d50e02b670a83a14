#pragma once
// What a tank sees of the battle it fights in: the tanks of the match, the walls, the
// match's rules, and the referee told of every death. The world is the battlefield of a
// real battle; tests give a small one of their own.
#include <vector>

#include "vocabulary/Config.h"

namespace tanks {

class Tank;
class WallIndex;

// The match options a tank's behaviour depends on.
struct MatchRules {
    GameMode mode = GameMode::Survival;
    bool hasFOV = false;      // the possessed tank sees only what it senses
    bool hasExp = true;       // kills raise levels
    bool canHitAlly = false;  // friendly fire
};

class Battlefield {
public:
    virtual ~Battlefield() = default;

    // Every tank of the match, the player's team first in TwoSides.
    virtual const std::vector<Tank*>& Tanks() const = 0;
    // The map's wall segments (empty for none), queried through their index.
    virtual const WallIndex& Walls() const = 0;
    virtual const MatchRules& Rules() const = 0;
    // Tanks alive on both sides.
    virtual int TanksAlive() const = 0;
    // Called by a tank that has just died, with its killer (may be null).
    virtual void TankDestroyed(Tank& victim, Tank* killer) = 0;
};

}  // namespace tanks
