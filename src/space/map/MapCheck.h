#pragma once
// Checks that a map is fit for battle, for the map maker (tanks-sim maps) and the tests:
// it loads; six spawn points per team, at least two health items and a weapon item of
// each kind; every spawn point and item on a walkable node where a tank fits without
// touching a wall; spawn points of one team at least 2 units apart; every spawn point
// able to reach every item and every enemy spawn point over walkable nodes; no walkable
// node cut off from the spawn points (a tank placed there at random would be trapped);
// nodes listed in row-major order.
#include <optional>
#include <string>
#include <vector>

#include "platform/Vector2.h"

namespace tanks {

class Arena;
class ArenaMap;

struct MapReport {
    int index = 0;
    std::string name;
    bool lit = false;
    int width = 0;   // cells
    int height = 0;  // cells
    int walkable = 0;
    int walls = 0;
    int blueSpawns = 0;
    int redSpawns = 0;
    int health = 0;
    int weapons = 0;
    int shotguns = 0;
    int rockets = 0;
    int railGuns = 0;
    bool ok = false;
    std::vector<std::string> problems;  // sentences
    // Where each problem lies (same order as `problems`), when it has one place.
    std::vector<std::optional<Vector2>> places;

    void Add(std::string sentence, std::optional<Vector2> place = std::nullopt);
};

class MapCheck {
public:
    // The maps the game ships: 0 to 7.
    static constexpr int ShippedMaps = 8;
    // Free distance between two spawn points of one team [Units: world units].
    static constexpr float MinSpawnSpacing = 2.0f;

    // Loads map `index` from the data folder and checks it.
    static MapReport Check(int index);
    // Checks a loaded arena.
    static MapReport Check(const Arena& arena);

    // For every node slot, whether it can be reached over walkable nodes from a walkable
    // node under one of `points`.
    static std::vector<bool> Reachable(const ArenaMap& map, const std::vector<Vector2>& points);
};

}  // namespace tanks
