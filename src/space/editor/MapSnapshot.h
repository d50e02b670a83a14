#pragma once
// Everything the editing tool can change in a map, copied whole: each node's walkable
// flag, cost and type, the spawn points and the items. Undo and redo restore snapshots,
// and comparing the current one with the saved one tells whether there are unsaved edits.
#include <vector>

#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "space/map/MapInfo.h"
#include "space/map/Node.h"

namespace tanks {

class ArenaMap;

struct NodeValues {
    bool walkable = false;
    int cost = 0;
    NodeType type = NodeType::Normal;

    bool operator==(const NodeValues&) const = default;
};

struct MapSnapshot {
    std::vector<NodeValues> nodes;  // by node slot; an empty slot keeps default values
    std::vector<Vector2> blueSpawns;
    std::vector<Vector2> redSpawns;
    std::vector<Vector2> health;
    std::vector<Vector3> weapons;

    bool operator==(const MapSnapshot&) const = default;

    static MapSnapshot Capture(const ArenaMap& map, const MapInfo& places);
    // Puts the snapshot back into `map` (same grid) and `places`.
    void Restore(ArenaMap& map, MapInfo& places) const;
};

}  // namespace tanks
