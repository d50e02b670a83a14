/*
 * Assembles an arena from a scene and a map file; the scene creates the map component, which is
 * then set up with the file's nodes or a fresh grid.
 */
#include "space/map/Arena.h"

#include "space/map/SaveLoad.h"
#include "space/map/SceneFile.h"

namespace tanks {

std::unique_ptr<Arena> Arena::Load(int mapIdx) {
    auto arena = std::make_unique<Arena>();
    arena->index = mapIdx;
    arena->scene = SceneFile::Load(mapIdx);
    arena->info = SaveLoad::LoadMap(mapIdx);
    arena->map = arena->scene->CreateArenaMap();
    std::string origin = arena->info.file.empty() ? arena->scene->file : arena->info.file;
    arena->map->Setup(std::move(arena->info.nodes), origin);
    // Moving from an optional leaves it engaged, so the reset is what makes info.nodes read as
    // absent.
    arena->info.nodes.reset();
    return arena;
}

std::unique_ptr<Arena> Arena::Build(int mapIdx) {
    auto arena = std::make_unique<Arena>();
    arena->index = mapIdx;
    arena->scene = SceneFile::Load(mapIdx);
    arena->info = SaveLoad::LoadMap(mapIdx);
    arena->info.nodes.reset();
    arena->map = arena->scene->CreateArenaMap();
    arena->map->Setup(std::nullopt, arena->scene->file);
    return arena;
}

}  // namespace tanks
