/*
 * Tests a loaded arena against the rules for a playable map and gathers the breaches as sentences,
 * with a place where there is one. Check(int) loads the arena and turns a MapError into a report.
 * Check(const Arena&) fills in the totals first, because CheckCounts reads them from the report,
 * then runs the other checks over one shared list of spawn points and items. The checks share
 * nothing but the report, so a problem found by one does not stop the next.
 */
#include "space/map/MapCheck.h"

#include <cmath>
#include <deque>
#include <sstream>

#include "space/geometry/Helper.h"
#include "space/map/Arena.h"
#include "space/map/MapError.h"
#include "vocabulary/Config.h"

namespace tanks {
namespace {

// A spawn point or item to check, with the words that name it in a sentence.
struct Place {
    std::string what;
    Vector2 pos;
};

std::string Point(Vector2 p) {
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ")";
    return out.str();
}

// The blue spawns come first, so CheckReach starts from blue spawn 0 whenever there is one. The
// spawn loops run to the counts and not to the size of the lists, which hold 6 points whatever the
// file gave: the unset ones would turn up as places at (0, 0).
std::vector<Place> Places(const MapInfo& info) {
    std::vector<Place> places;
    for (int i = 0; i < info.blueSpawnCount; ++i) {
        places.push_back(
            {"blue spawn " + std::to_string(i), info.blueSpawnPos[static_cast<std::size_t>(i)]});
    }
    for (int i = 0; i < info.redSpawnCount; ++i) {
        places.push_back(
            {"red spawn " + std::to_string(i), info.redSpawnPos[static_cast<std::size_t>(i)]});
    }
    for (std::size_t i = 0; i < info.healthSpawn.size(); ++i) {
        places.push_back({"health item " + std::to_string(i), info.healthSpawn[i]});
    }
    for (std::size_t i = 0; i < info.weaponSpawn.size(); ++i) {
        places.push_back({"weapon item " + std::to_string(i), info.weaponSpawn[i].XY()});
    }
    return places;
}

// Works only from the totals in the report, so they must be filled in before the call. Spawn
// points must match the team size exactly, while items only need a minimum: 5 health items pass, 1
// does not.
void CheckCounts(MapReport& report) {
    auto need = [&report](bool good, const std::string& sentence) {
        if (!good)
            report.Add(sentence);
    };
    need(report.blueSpawns == Config::MaxPlayerPerTeam,
         "The blue team has " + std::to_string(report.blueSpawns) + " spawn points, not 6.");
    need(report.redSpawns == Config::MaxPlayerPerTeam,
         "The red team has " + std::to_string(report.redSpawns) + " spawn points, not 6.");
    need(report.health >= 2,
         "The map has " + std::to_string(report.health) + " health items, fewer than 2.");
    need(report.shotguns > 0, "The map has no shotgun item (kind 2).");
    need(report.rockets > 0, "The map has no rocket launcher item (kind 3).");
    need(report.railGuns > 0, "The map has no rail gun item (kind 4).");
}

// Gives at most one problem per place, the first that applies. The null test has to come first,
// since the second one reads the node. The wall test is still needed on a walkable node, because
// it measures from the exact point with the tank's radius.
void CheckPlaces(const ArenaMap& map, const std::vector<Place>& places, MapReport& report) {
    for (const Place& place : places) {
        Node* node = map.NodeFromWorldPoint(place.pos, true);
        std::string at = "The " + place.what + " at " + Point(place.pos);
        if (node == nullptr) {
            report.Add(at + " lies off the grid.", place.pos);
        } else if (!node->walkable) {
            report.Add(at + " lies on a blocked node.", place.pos);
        } else if (Helper::DoWallsIntersectCircle(map.GetWalls(), place.pos, Config::BotRadius)) {
            report.Add(at + " is touched by a wall: a tank of radius 0.5 does not fit.", place.pos);
        }
    }
}

// Compares each pair once by starting j after i, so 6 spawns make 15 comparisons. A distance of
// exactly 2 passes. The problem is placed at the first spawn of the pair.
void CheckSpacing(const std::vector<Vector2>& spawns, int count, const std::string& team,
                  MapReport& report) {
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            float d = Vector2::Distance(spawns[static_cast<std::size_t>(i)],
                                        spawns[static_cast<std::size_t>(j)]);
            if (d < MapCheck::MinSpawnSpacing) {
                std::ostringstream out;
                out << "The " << team << " spawns " << i << " and " << j << " are " << d
                    << " apart, closer than 2.";
                report.Add(out.str(), spawns[static_cast<std::size_t>(i)]);
            }
        }
    }
}

// Uses two floods: one from the first place, to see whether the places are joined to each other,
// and one from all places, to find walkable ground joined to none of them.
void CheckReach(const ArenaMap& map, const std::vector<Place>& places, MapReport& report) {
    if (places.empty()) {
        return;
    }
    // One start is enough if links between nodes run both ways: whatever the first place reaches
    // can then reach it too. If the first place has no walkable node, nothing is marked and every
    // other place on a walkable node is reported.
    std::vector<bool> reach = MapCheck::Reachable(map, {places.front().pos});
    for (std::size_t i = 1; i < places.size(); ++i) {
        Node* node = map.NodeFromWorldPoint(places[i].pos, true);
        // Places off the grid or on blocked nodes are left out here, as CheckPlaces has already
        // reported them.
        if (node != nullptr && node->walkable && !reach[static_cast<std::size_t>(node->id)]) {
            report.Add("The " + places[i].what + " cannot be reached from the " +
                           places.front().what + ".",
                       places[i].pos);
        }
    }
    std::vector<Vector2> spawnPoints;
    for (const Place& place : places)
        spawnPoints.push_back(place.pos);
    std::vector<bool> fromAny = MapCheck::Reachable(map, spawnPoints);
    int cutOff = 0;
    std::optional<Vector2> first;
    for (const auto& node : map.GetNodes()) {
        if (node && node->walkable && !fromAny[static_cast<std::size_t>(node->id)]) {
            ++cutOff;
            // Keeps the first cut-off node found as the place of the single problem that sums up
            // all of them.
            first = first ? first : node->worldPosition.XY();
        }
    }
    if (cutOff > 0) {
        report.Add(std::to_string(cutOff) +
                       " walkable nodes cannot be reached from any spawn point or "
                       "item; a tank placed there at random would be trapped.",
                   first);
    }
}

// Slot k should hold cell (k % gridSizeX, k / gridSizeX): with 10 cells to a row, slot 23 is cell
// (3, 2). It stops at the first mismatch, since one node missing or added shifts all those behind
// it and would flood the report.
void CheckOrder(const ArenaMap& map, MapReport& report) {
    for (int k = 0; k < map.NodeCount(); ++k) {
        const Node* n = map.GetNode(k);
        if (n != nullptr && (n->gridX != k % map.gridSizeX || n->gridY != k / map.gridSizeX)) {
            report.Add("Node " + std::to_string(k) + " lists cell (" + std::to_string(n->gridX) +
                           ", " + std::to_string(n->gridY) + ") but sits in the slot of cell (" +
                           std::to_string(k % map.gridSizeX) + ", " +
                           std::to_string(k / map.gridSizeX) + ").",
                       n->worldPosition.XY());
            return;
        }
    }
}

}  // namespace

// The only place where the checks extend the two lists. Both grow together, with an empty place
// where none is given, so that one index serves both.
void MapReport::Add(std::string sentence, std::optional<Vector2> place) {
    problems.push_back(std::move(sentence));
    places.push_back(place);
}

// Breadth-first flood over the nodes' neighbour lists. The result is indexed by node id; blocked
// nodes and points off the grid start nothing and stay false.
std::vector<bool> MapCheck::Reachable(const ArenaMap& map, const std::vector<Vector2>& points) {
    std::vector<bool> seen(static_cast<std::size_t>(map.NodeCount()), false);
    std::deque<const Node*> open;
    for (Vector2 p : points) {
        Node* start = map.NodeFromWorldPoint(p, true);
        if (start != nullptr && start->walkable && !seen[static_cast<std::size_t>(start->id)]) {
            // Marked when queued, not when taken out, so that a node enters the queue once even if
            // several points or neighbours lead to it. This also ends the flood on a grid full of
            // loops.
            seen[static_cast<std::size_t>(start->id)] = true;
            open.push_back(start);
        }
    }
    while (!open.empty()) {
        const Node* current = open.front();
        open.pop_front();
        for (const Node* n : current->neighbors) {
            auto id = static_cast<std::size_t>(n->id);
            if (n->walkable && id < seen.size() && !seen[id]) {
                seen[id] = true;
                open.push_back(n);
            }
        }
    }
    return seen;
}

MapReport MapCheck::Check(int index) {
    try {
        std::unique_ptr<Arena> arena = Arena::Load(index);
        return Check(*arena);
    } catch (const MapError& e) {
        // Only the index and the one problem are set; `ok` keeps its default of false. Exceptions
        // other than MapError pass through to the caller.
        MapReport report;
        report.index = index;
        report.Add(std::string("The map cannot be loaded: ") + e.what());
        return report;
    }
}

MapReport MapCheck::Check(const Arena& arena) {
    const ArenaMap& map = *arena.map;
    const MapInfo& info = arena.info;
    MapReport report;
    report.index = arena.index;
    report.name = arena.scene->name;
    report.lit = arena.scene->lit;
    report.width = map.gridSizeX;
    report.height = map.gridSizeY;
    report.walkable = map.WalkableCount();
    report.walls = static_cast<int>(map.GetWalls().size());
    report.blueSpawns = info.blueSpawnCount;
    report.redSpawns = info.redSpawnCount;
    report.health = static_cast<int>(info.healthSpawn.size());
    report.weapons = static_cast<int>(info.weaponSpawn.size());
    for (const Vector3& w : info.weaponSpawn) {
        // The kind is stored as a float and cut to a whole number here, so 2.7 counts as kind 2.
        // MapTextScan applies the same cut when it tests the range.
        auto kind = static_cast<ItemType>(static_cast<int>(w.z));
        report.shotguns += kind == ItemType::Shotgun ? 1 : 0;
        report.rockets += kind == ItemType::Rocket ? 1 : 0;
        report.railGuns += kind == ItemType::RailGun ? 1 : 0;
    }
    // An arena built without a map file still goes through the other checks, but this entry means
    // it can never be ok.
    if (info.file.empty()) {
        report.Add("The map has no map file; its grid was built from the scene.");
    }
    CheckCounts(report);
    std::vector<Place> places = Places(info);
    CheckPlaces(map, places, report);
    CheckSpacing(info.blueSpawnPos, info.blueSpawnCount, "blue", report);
    CheckSpacing(info.redSpawnPos, info.redSpawnCount, "red", report);
    CheckReach(map, places, report);
    CheckOrder(map, report);
    // Must stay after the last check, as it looks at everything they added.
    report.ok = report.problems.empty();
    return report;
}

}  // namespace tanks
