// tanks-sim item: the path to the nearest item of a kind, with the map's items placed
// from its map file and all active.
#include <map>
#include <memory>
#include <string>

#include "arms/triggers/TriggerHealthGiver.h"
#include "arms/triggers/TriggerSystem.h"
#include "arms/triggers/TriggerWeaponGiver.h"
#include "path_report.h"
#include "platform/SceneObject.h"

namespace tanks::sim {
namespace {

struct ItemOptions : SearchOptions {
    ItemType type = ItemType::Health;
};

// The map file's items as triggers, every one active; the scene objects outlive them.
class PlacedItems {
public:
    PlacedItems(const Arena& arena) {
        for (Vector2 pos : arena.info.healthSpawn) {
            auto item = std::make_unique<TriggerHealthGiver>(NewObject());
            item->Setup(Config::HealthRestoreValue, pos, NodeIndexAt(arena, pos));
            item->SetActive();
            triggers.Register(std::move(item));
        }
        for (Vector3 spawn : arena.info.weaponSpawn) {
            auto item = std::make_unique<TriggerWeaponGiver>(NewObject());
            item->Setup(static_cast<ItemType>(static_cast<int>(spawn.z)), spawn.XY(),
                        NodeIndexAt(arena, spawn.XY()));
            triggers.Register(std::move(item));
        }
    }
    ~PlacedItems() { triggers.Clear(); }
    PlacedItems(const PlacedItems&) = delete;
    PlacedItems& operator=(const PlacedItems&) = delete;

    const ItemSource& Source() const { return triggers; }

private:
    SceneObject& NewObject() {
        objects.push_back(std::make_unique<SceneObject>("Item"));
        return *objects.back();
    }
    static int NodeIndexAt(const Arena& arena, Vector2 pos) {
        const Node* node = arena.map->NodeFromWorldPoint(pos, true);
        return node != nullptr ? node->id : -1;
    }

    std::vector<std::unique_ptr<SceneObject>> objects;
    TriggerSystem triggers;
};

int RunItem(const ItemOptions& options) {
    std::unique_ptr<Arena> arena = Arena::Load(options.map);
    PlacedItems items(*arena);
    const ArenaMap& map = *arena->map;
    ToolTank tank(options.from, map);
    tank.planner.RequestPathTo(options.type);  // records the start
    PathRequest request(&map, map.NodeFromWorldPoint(options.from, false), options.type,
                        &tank.planner);
    return RunAndReport(request, &items.Source(), tank.planner, options.json);
}

SimCommand item{"item", "The path to the nearest item of a kind on a map", [](CLI::App& cmd) {
                    auto options = std::make_shared<ItemOptions>();
                    AddSearchOptions(cmd, *options);
                    const std::map<std::string, ItemType> kinds = {{"health", ItemType::Health},
                                                                   {"shotgun", ItemType::Shotgun},
                                                                   {"rocket", ItemType::Rocket},
                                                                   {"railgun", ItemType::RailGun}};
                    cmd.add_option("--type", options->type, "health, shotgun, rocket or railgun")
                        ->required()
                        ->transform(CLI::CheckedTransformer(kinds, CLI::ignore_case));
                    return [options] { return RunItem(*options); };
                }};

}  // namespace
}  // namespace tanks::sim
