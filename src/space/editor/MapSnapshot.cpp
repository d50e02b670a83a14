/*
 * Copies a map's editable state out and writes it back in place. Capture and Restore match nodes
 * by slot, so both need the same grid.
 */
#include "space/editor/MapSnapshot.h"

#include "space/map/ArenaMap.h"

namespace tanks {

MapSnapshot MapSnapshot::Capture(const ArenaMap& map, const MapInfo& places) {
    MapSnapshot s;
    s.nodes.resize(map.GetNodes().size());
    for (std::size_t i = 0; i < s.nodes.size(); ++i) {
        if (const Node* node = map.GetNodes()[i].get())
            s.nodes[i] = {node->walkable, node->cost, node->type};
    }
    // Takes only the spawns in use; entries past the count are not compared or restored.
    s.blueSpawns.assign(places.blueSpawnPos.begin(),
                        places.blueSpawnPos.begin() + places.blueSpawnCount);
    s.redSpawns.assign(places.redSpawnPos.begin(),
                       places.redSpawnPos.begin() + places.redSpawnCount);
    s.health = places.healthSpawn;
    s.weapons = places.weaponSpawn;
    return s;
}

void MapSnapshot::Restore(ArenaMap& map, MapInfo& places) const {
    for (std::size_t i = 0; i < nodes.size() && i < map.nodes.size(); ++i) {
        // Writes into the existing Node objects, so pointers to them stay valid across undo and
        // redo.
        if (Node* node = map.nodes[i].get()) {
            node->walkable = nodes[i].walkable;
            node->cost = nodes[i].cost;
            node->type = nodes[i].type;
        }
    }
    // The copy does not grow the list, which must already have room for the captured spawns.
    std::copy(blueSpawns.begin(), blueSpawns.end(), places.blueSpawnPos.begin());
    places.blueSpawnCount = static_cast<int>(blueSpawns.size());
    std::copy(redSpawns.begin(), redSpawns.end(), places.redSpawnPos.begin());
    places.redSpawnCount = static_cast<int>(redSpawns.size());
    places.healthSpawn = health;
    places.weaponSpawn = weapons;
}

}  // namespace tanks
