#pragma once
// A map ready for a battle: its scene, its map file and its set-up map component.
//
//   std::unique_ptr<Arena> arena = Arena::Load(3);   // raises MapError when malformed
//   arena->map->NodeFromWorldPoint(...);
#include <memory>

#include "space/map/ArenaMap.h"
#include "space/map/MapInfo.h"
#include "space/map/MapScene.h"

namespace tanks {

class Arena {
public:
    // Reads scene and map file of map `mapIdx` and sets up the grid: nodes from the map
    // file, or a fresh grid from the walls when the map has no file.
    static std::unique_ptr<Arena> Load(int mapIdx);
    // The same with a fresh grid from the scene's walls, ignoring the map file's nodes
    // (the map-authoring tool). The spawn and item sections are still read when present.
    static std::unique_ptr<Arena> Build(int mapIdx);

    int index = 0;
    std::unique_ptr<MapScene> scene;
    MapInfo info;  // its nodes have moved into the map
    std::unique_ptr<ArenaMap> map;
};

}  // namespace tanks
