// tanks-sim author-map N: rebuilds map N's nodes from its scene's walls and writes them
// into data/Map/N.xml, keeping the file's spawn and item sections.
#include <iostream>
#include <memory>

#include "Command.h"
#include "platform/Log.h"
#include "space/map/Arena.h"
#include "space/map/MapCheck.h"
#include "space/map/MapError.h"
#include "space/map/SaveLoad.h"

namespace tanks::sim {
namespace {

// Every spawn point and item the map file lists.
std::vector<Vector2> Places(const MapInfo& info) {
    // The blue and red arrays hold spawn points only up to their counts, so the copy stops there
    // instead of at end(); the item lists are taken whole.
    std::vector<Vector2> places(info.blueSpawnPos.begin(),
                                info.blueSpawnPos.begin() + info.blueSpawnCount);
    places.insert(places.end(), info.redSpawnPos.begin(),
                  info.redSpawnPos.begin() + info.redSpawnCount);
    places.insert(places.end(), info.healthSpawn.begin(), info.healthSpawn.end());
    for (const Vector3& w : info.weaponSpawn)
        places.push_back(w.XY());
    return places;
}

// Blocks the walkable nodes that no spawn point or item can reach (the insides of thick
// wall shapes): a tank placed on one at random would be trapped.
int SealPockets(ArenaMap& map, const MapInfo& info) {
    std::vector<Vector2> places = Places(info);
    // With no place to start from, no node would count as reached and the whole map would be
    // blocked, so nothing is touched.
    if (places.empty()) {
        return 0;
    }
    std::vector<bool> reach = MapCheck::Reachable(map, places);
    int sealed = 0;
    for (auto& node : map.nodes) {
        // Grid entries can be null and are skipped. `reach` is indexed by node id, not by the
        // position in map.nodes.
        if (node && node->walkable && !reach[static_cast<std::size_t>(node->id)]) {
            // The flag and the cost change together, so that a reader of either one sees a wall.
            node->walkable = false;
            node->cost = Node::WallCost;
            ++sealed;
        }
    }
    return sealed;
}

int AuthorMap(int index) {
    LogCapture log;
    std::unique_ptr<Arena> arena = Arena::Build(index);
    // Sealing has to come before SaveGrid, or the file would keep the enclosed nodes walkable. The
    // walkable count printed below is also taken after it.
    int sealed = SealPockets(*arena->map, arena->info);
    std::string error;
    if (!arena->map->SaveGrid(index, &error)) {
        std::cerr << "tanks-sim: " << error << "\n";
        return 1;
    }
    std::cout << "map " << index << ": " << arena->map->gridSizeX << " x " << arena->map->gridSizeY
              << " cells, " << arena->map->GetWalls().size() << " walls, "
              << arena->map->WalkableCount() << " walkable nodes, " << sealed
              << " enclosed nodes blocked; wrote " << SaveLoad::MapFile(index).string() << "\n";
    return 0;
}

// Returns 2 when no map was named, 1 at the first map that fails and 0 when all were written. Maps
// written before a failure stay written.
int RunAuthor(const std::vector<int>& indices, bool all) {
    std::vector<int> maps = indices;
    // --all replaces the numbers given beside it, so "3 --all" does each shipped map once and not
    // map 3 twice.
    if (all) {
        maps.clear();
        for (int i = 0; i < MapCheck::ShippedMaps; ++i)
            maps.push_back(i);
    }
    if (maps.empty()) {
        std::cerr << "tanks-sim: author-map needs a map number or --all\n";
        return 2;
    }
    // Maps are done in the order given. Building may throw a MapError, while a failed save comes
    // back as a code; both end the loop with exit code 1.
    for (int index : maps) {
        try {
            if (int code = AuthorMap(index); code != 0)
                return code;
        } catch (const MapError& e) {
            std::cerr << "tanks-sim: " << e.what() << "\n";
            return 1;
        }
    }
    return 0;
}

SimCommand authorMap{"author-map",
                     "Build map N's nodes from its scene's walls and write data/Map/N.xml, "
                     "keeping its spawn and item sections",
                     [](CLI::App& cmd) {
                         // The parser fills these after this setup function has returned, so they
                         // live on the heap, and the returned function shares their ownership
                         // until it runs.
                         auto indices = std::make_shared<std::vector<int>>();
                         auto all = std::make_shared<bool>(false);
                         cmd.add_option("N", *indices, "Map numbers")
                             ->check(Between(0, MapCheck::ShippedMaps - 1, true));
                         cmd.add_flag("--all", *all, "Every shipped map (0 to 7)");
                         return [indices, all] { return RunAuthor(*indices, *all); };
                     }};

}  // namespace
}  // namespace tanks::sim
