#pragma once
// The kinds of telegram that entities send each other.
//
//   PathReady        the tank's planner reports a path found, to the tank that asked
//                    (sender -1); payload: the item trigger found by an item search, else null
//   NoPathAvailable  the tank's planner reports no path, or an item of an ended match
//                    (sender -1); no payload
//   ProjectileHit    from the shooter -> the tank hit; payload: the projectile
//   YouKilledMe      dead tank -> its killer; no payload
//   YouKilledAlly    dead tank -> the team-mate that killed it; no payload
//   GunshotSound     gunshot sound trigger -> each tank in range (sender -1); payload: the
//                    tank that fired
//   Blank, GoalQueueEmpty, OpenDoor, BotRemoved: kept for their values, sent by nobody.
#include <cstdint>

namespace tanks {

enum class MessageType : std::int32_t {
    Blank = 0,
    PathReady = 1,
    NoPathAvailable = 2,
    ProjectileHit = 3,
    YouKilledMe = 4,
    YouKilledAlly = 5,
    GoalQueueEmpty = 6,
    OpenDoor = 7,
    GunshotSound = 8,
    BotRemoved = 9,
};

// The member's name, e.g. "PathReady"; "Unknown" for a value outside the enumeration.
const char* MessageTypeName(MessageType type);

}  // namespace tanks
