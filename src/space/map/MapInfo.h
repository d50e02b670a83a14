#pragma once
// What a map file holds: the grid's nodes, six spawn points per team, and the health
// and weapon item positions.
#include <optional>
#include <string>
#include <vector>

#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "space/map/Node.h"
#include "vocabulary/Config.h"

namespace tanks {

struct MapInfo {
    MapInfo()
        : blueSpawnPos(static_cast<std::size_t>(Config::MaxPlayerPerTeam)),
          redSpawnPos(static_cast<std::size_t>(Config::MaxPlayerPerTeam)) {}

    // The nodes in file order (id = position in the file); no value when the map
    // resource does not exist.
    std::optional<NodeArray> nodes;
    // Always 6 each; points a file does not give stay at (0, 0).
    std::vector<Vector2> blueSpawnPos;
    std::vector<Vector2> redSpawnPos;
    // Points a file gives for each team (at most 6).
    int blueSpawnCount = 0;
    int redSpawnCount = 0;
    std::vector<Vector2> healthSpawn;
    // x, y: position; z: the ItemType of the weapon (2, 3 or 4).
    std::vector<Vector3> weaponSpawn;
    // The resource read ("Map/3") and the file it came from (empty when missing).
    std::string resource;
    std::string file;
};

}  // namespace tanks
