#pragma once
// The services of one battle, handed to every tank at its Init and reached from there by
// what the tank owns (weapons, goals, senses) and by the shots it fires. The battle scene
// fills one in as it builds the battle; tests fill one with the parts they need.
//
// The context does not own what it points to; everything outlives the tanks.
#include "agent/TankEvents.h"

namespace tanks {

class Battlefield;
class ShotSink;
class PoolManager;
class Dispatcher;
class BattleStats;
class BattleObserver;
class PathManager;
class ArenaMap;
class TriggerSystem;
class SoundManager;

struct BattleContext {
    Battlefield* field = nullptr;    // the tanks, walls, rules and referee of the match
    ShotSink* shots = nullptr;       // where shots and effects go
    TankEvents* events = nullptr;    // the displays; null: nobody listens
    PoolManager* pools = nullptr;    // weapons, projectiles and effects to lend
    SoundManager* sounds = nullptr;  // the clips and the sound switch; null: silence
    Dispatcher* dispatcher = nullptr;
    BattleStats* stats = nullptr;        // null: no figures are recorded
    BattleObserver* observer = nullptr;  // the event log; null: nobody watches
    PathManager* paths = nullptr;        // the path searches; null: every search fails at once
    // The grid (the path worker reads it through const look-ups only; random walkable
    // nodes are drawn on the frame thread); null: no map (hand-built tests).
    ArenaMap* map = nullptr;
    // The items of the match: an item search's answer is looked up here (null: none).
    const TriggerSystem* triggers = nullptr;

    // The displays, or a listener that ignores everything.
    TankEvents& Events() const {
        static TankEvents nobody;
        return events != nullptr ? *events : nobody;
    }
};

}  // namespace tanks
