// tanks-sim item: the path to the nearest item of a kind, with the map's items placed
// from its map file and all active.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "arms/triggers/TriggerHealthGiver.h"
#include "arms/triggers/TriggerSystem.h"
#include "arms/triggers/TriggerWeaponGiver.h"
#include "path_report.h"
#include "platform/SceneObject.h"

namespace tanks::sim {
namespace {

// Looks for a path from a given point to the nearest item of a chosen kind. RunItem loads the map,
// turns its item positions into triggers through PlacedItems, and builds a request from the start
// node. RunAndReport gets those triggers as the item source, together with a callback to WhyNoItem
// that words the reason for a failed search. The names listed here are also the accepted values of
// the type option.
const std::vector<std::string> KindNames = {"health", "shotgun", "rocket", "railgun"};

struct ItemOptions : SearchOptions {
    std::string type;  // one of KindNames
};

// Health is the fallback and so also serves its own name; the option check keeps other words out.
ItemType KindNamed(const std::string& name) {
    return name == "shotgun"   ? ItemType::Shotgun
           : name == "rocket"  ? ItemType::Rocket
           : name == "railgun" ? ItemType::RailGun
                               : ItemType::Health;
}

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
            // A weapon spawn packs two things in one vector: x and y are the position, z is the
            // item type as a number. A spawn of (3, -2, 1) places type 1 at (3, -2).
            item->Setup(static_cast<ItemType>(static_cast<int>(spawn.z)), spawn.XY(),
                        NodeIndexAt(arena, spawn.XY()));
            triggers.Register(std::move(item));
        }
    }
    // Drops the triggers while the scene objects they were built on still exist.
    ~PlacedItems() { triggers.Clear(); }
    PlacedItems(const PlacedItems&) = delete;
    PlacedItems& operator=(const PlacedItems&) = delete;

    const ItemSource& Source() const { return triggers; }

private:
    SceneObject& NewObject() {
        // Each object has its own allocation, so the returned reference stays valid when the
        // vector grows.
        objects.push_back(std::make_unique<SceneObject>("Item"));
        return *objects.back();
    }
    // Gives -1 when no node is found at the position.
    static int NodeIndexAt(const Arena& arena, Vector2 pos) {
        const Node* node = arena.map->NodeFromWorldPoint(pos, true);
        return node != nullptr ? node->id : -1;
    }

    // Declared before the triggers because members are destroyed in reverse order, so the objects
    // go last.
    std::vector<std::unique_ptr<SceneObject>> objects;
    TriggerSystem triggers;
};

// The nodes of the map's items that a search for `type` looks for: the health items, or
// every weapon item whatever its kind.
std::vector<int> SoughtNodes(const Arena& arena, ItemType type) {
    // May hold the same node twice; the caller only tests for emptiness and membership, so that
    // does not matter.
    std::vector<int> nodes;
    auto add = [&](Vector2 pos) {
        if (const Node* node = arena.map->NodeFromWorldPoint(pos, true))
            nodes.push_back(node->id);
    };
    if (type == ItemType::Health) {
        for (Vector2 pos : arena.info.healthSpawn)
            add(pos);
    } else {
        for (Vector3 spawn : arena.info.weaponSpawn)
            add(spawn.XY());
    }
    return nodes;
}

// Tests the causes from the most specific to the most general, and the last return covers whatever
// is left. A null `found` means there is no path to examine. The request must have a start node.
std::string WhyNoItem(const Arena& arena, int mapIndex, const ItemOptions& options,
                      const PathRequest& request, const std::vector<const Node*>* found) {
    const ItemType type = KindNamed(options.type);
    const std::string sought = type == ItemType::Health ? "health item" : "weapon item";
    const Node* start = request.Start();
    // A found path of exactly one node means the item is a single step away.
    if (found != nullptr && found->size() == 1)
        return "the nearest " + sought + " lies on the neighbouring node " +
               NodeText(*found->front()) + ": a bot counts an item one step away as not found";
    const std::vector<int> nodes = SoughtNodes(arena, type);
    if (nodes.empty())
        return "map " + std::to_string(mapIndex) + " has no " + sought;
    // Compares node ids, so an item anywhere within the start's cell matches, not just one at the
    // exact start point.
    if (std::find(nodes.begin(), nodes.end(), start->id) != nodes.end())
        return "a " + sought + " lies on the start's own node " + NodeText(*start) +
               ": a bot counts it as not found";
    return "no " + sought + " can be reached from the start's node " + NodeText(*start) +
           (start->walkable ? "" : " (a blocked cell)");
}

int RunItem(const ItemOptions& options) {
    std::unique_ptr<Arena> arena = Arena::Load(options.map);
    // The arena is declared first and so destroyed last, after the items and the tank built from
    // it.
    PlacedItems items(*arena);
    const ArenaMap& map = *arena->map;
    ToolTank tank(options.from, map);
    const ItemType type = KindNamed(options.type);
    tank.planner.RequestPathTo(type);  // records the start
    PathRequest request(&map, map.NodeFromWorldPoint(options.from, false), type, &tank.planner);
    return RunAndReport(request, &items.Source(), tank.planner, options.json,
                        [&](const PathRequest& r, const std::vector<const Node*>* found) {
                            return WhyNoItem(*arena, options.map, options, r, found);
                        });
}

SimCommand item{"item", "The path to the nearest item of a kind on a map", [](CLI::App& cmd) {
                    auto options = std::make_shared<ItemOptions>();
                    AddSearchOptions(cmd, *options);
                    // KindNames is defined earlier in the same source file, so it is initialized
                    // before this command object whose setup reads it.
                    cmd.add_option("--type", options->type,
                                   "The kind of item: health, or a weapon (shotgun, rocket or "
                                   "railgun), which finds the nearest weapon item of any kind")
                        ->required()
                        ->check(OneOf(KindNames));
                    return [options] { return RunItem(*options); };
                }};

}  // namespace
}  // namespace tanks::sim
