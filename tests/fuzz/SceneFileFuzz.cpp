// Fuzz target: any text read as a scene file either loads or raises MapError. A scene that
// loads (and is small enough to keep the fuzzer fast) gets a fresh grid built from its
// walls, the way a map without a map file is set up.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "space/map/ArenaMap.h"
#include "space/map/MapCheck.h"
#include "space/map/MapError.h"
#include "space/map/SceneFile.h"

namespace {

// Larger grids are read but not set up: building them costs the fuzzer too much time.
constexpr float MaxCellsToSetUp = 20000.0f;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tanks;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        std::unique_ptr<MapScene> scene = SceneFile::Parse(text, "fuzzed scene");
        float diameter = scene->nodeRadius * 2.0f;
        float cells = (scene->gridWorldSize.x / diameter) * (scene->gridWorldSize.y / diameter);
        if (cells > MaxCellsToSetUp) {
            return 0;
        }
        std::unique_ptr<ArenaMap> map = scene->CreateArenaMap();
        map->Setup(std::nullopt, "fuzzed scene");
        MapCheck::Reachable(*map, {Vector2::Zero()});
    } catch (const MapError&) {
    }
    return 0;
}
