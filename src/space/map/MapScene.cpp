/*
 * Creates the ArenaMap from the scene's grid size, node radius and wall container.
 */
#include "space/map/MapScene.h"

#include "space/map/ArenaMap.h"

namespace tanks {

MapScene::MapScene() = default;
MapScene::~MapScene() = default;

std::unique_ptr<ArenaMap> MapScene::CreateArenaMap() const {
    return std::make_unique<ArenaMap>(gridWorldSize, nodeRadius, wallContainer);
}

}  // namespace tanks
