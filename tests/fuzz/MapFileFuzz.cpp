// Fuzz target: any text read as a map file either loads or raises MapError, and a text
// the quick reading reads gives the full reader's map to the bit. A file that loads is
// set up on the shipped scene whose grid it fills and checked the way a battle
// would use it (neighbours, blur, random-node window, spawn and item reach).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "MapInfoDifference.h"
#include "space/map/Arena.h"
#include "space/map/MapCheck.h"
#include "space/map/MapError.h"
#include "space/map/MapTextScan.h"
#include "space/map/SaveLoad.h"
#include "space/map/SceneFile.h"

namespace {

using namespace tanks;

// A 3 x 2 scene, for the small hand-made maps of the corpus.
constexpr std::string_view TinyScene = R"(<Scene name="Tiny">
  <Grid width="3" height="2" nodeRadius="0.5"/>
  <Walls>
    <Border><Wall x="0" y="-1" length="3" rotation="0"/></Border>
    <Shape name="post"><E ax="0" ay="-0.5" bx="0" by="0.5"/></Shape>
  </Walls>
</Scene>)";

std::vector<std::unique_ptr<MapScene>>& Scenes() {
    static std::vector<std::unique_ptr<MapScene>> scenes = [] {
        std::vector<std::unique_ptr<MapScene>> loaded;
        for (int i = 0; i < MapCheck::ShippedMaps; ++i) {
            loaded.push_back(SceneFile::Load(i));
        }
        loaded.push_back(SceneFile::Parse(TinyScene, "tiny scene"));
        return loaded;
    }();
    return scenes;
}

// The shipped scene whose grid has `cells` cells; the first one when none has.
std::size_t SceneFor(std::size_t cells) {
    for (std::size_t i = 0; i < Scenes().size(); ++i) {
        const MapScene& scene = *Scenes()[i];
        auto side = [&scene](float length) {
            return static_cast<std::size_t>(length / (scene.nodeRadius * 2.0f) + 0.5f);
        };
        if (side(scene.gridWorldSize.x) * side(scene.gridWorldSize.y) == cells) {
            return i;
        }
    }
    return 0;
}

void SetUpAndCheck(MapInfo& info) {
    std::size_t index = SceneFor(info.nodes.has_value() ? info.nodes->size() : 0);
    Arena arena;
    arena.index = static_cast<int>(index);
    arena.scene = std::move(Scenes()[index]);
    arena.info = std::move(info);
    try {
        arena.map = arena.scene->CreateArenaMap();
        arena.map->Setup(std::move(arena.info.nodes), "fuzzed map");
        arena.info.nodes.reset();
        MapCheck::Check(arena);
    } catch (const MapError&) {
        // nodes that do not fit the grid, or no walkable node: refused with a message
    }
    Scenes()[index] = std::move(arena.scene);
}

// The quick reading gives what the full reader gives, or leaves the text to it.
void CompareReadings(std::string_view text) {
    std::optional<MapInfo> quick = MapTextScan::Read(text);
    if (!quick) {
        return;
    }
    quick->file = "fuzzed map";
    std::string difference;
    try {
        difference =
            test::MapInfoDifference(*quick, SaveLoad::ParseMapDocument(text, "fuzzed map"));
    } catch (const MapError& e) {
        difference = std::string("the full reader refuses it: ") + e.what();
    }
    if (!difference.empty()) {
        std::fprintf(stderr, "the quick and the full reading differ: %s\n", difference.c_str());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    CompareReadings(text);
    MapInfo info;
    try {
        info = SaveLoad::ParseMap(text, "fuzzed map");
    } catch (const MapError&) {
        return 0;
    }
    SetUpAndCheck(info);
    return 0;
}
