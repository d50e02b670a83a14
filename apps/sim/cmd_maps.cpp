// tanks-sim maps: checks every shipped map and reports what each holds.
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "Command.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "space/map/MapCheck.h"

namespace tanks::sim {
namespace {

// The report as the JSON that --json prints.
nlohmann::json ToJson(const MapReport& r) {
    // nlohmann turns a braced list into an object only when its elements are pairs that start with
    // a string. A row added here must keep that shape, or the enclosing list becomes an array.
    return {{"index", r.index},
            {"name", r.name},
            {"lit", r.lit},
            {"width", r.width},
            {"height", r.height},
            {"walkable", r.walkable},
            {"walls", r.walls},
            {"spawns", {{"blue", r.blueSpawns}, {"red", r.redSpawns}}},
            {"items",
             {{"health", r.health},
              {"weapons", r.weapons},
              {"shotgun", r.shotguns},
              {"rocket", r.rockets},
              {"railgun", r.railGuns}}},
            {"ok", r.ok},
            {"problems", r.problems}};
}

// Writes one summary line ending in ok or FAILED, then one indented line for each problem, so a
// map without problems takes a single line.
void PrintText(const MapReport& r) {
    std::cout << "map " << r.index << " \"" << r.name << "\"" << (r.lit ? " (lit)" : "") << ": "
              << r.width << " x " << r.height << " cells, " << r.walkable << " walkable, "
              << r.walls << " walls, spawns " << r.blueSpawns << " blue / " << r.redSpawns
              << " red, items " << r.health << " health / " << r.weapons << " weapons (shotgun "
              << r.shotguns << ", rocket " << r.rockets << ", rail gun " << r.railGuns
              << "): " << (r.ok ? "ok" : "FAILED") << "\n";
    for (const std::string& problem : r.problems) {
        std::cout << "  - " << problem << "\n";
    }
}

// Checks the maps in index order and returns the exit code: 0 when none failed, 1 otherwise. A
// failed map does not stop the loop, so one run reports on the rest as well.
int RunMaps(bool json) {
    LogCapture quiet;  // the node count lines of fresh grids would clutter the report
    nlohmann::json list = nlohmann::json::array();
    int failed = 0;
    for (int index = 0; index < MapCheck::ShippedMaps; ++index) {
        MapReport report = MapCheck::Check(index);
        failed += report.ok ? 0 : 1;
        // Text goes out map by map, while JSON is gathered first, because the output has to be one
        // document whose top-level "ok" depends on the final failure count.
        if (json) {
            list.push_back(ToJson(report));
        } else {
            PrintText(report);
        }
    }
    if (json) {
        nlohmann::json out = {
            {"data", Resources::DataDir().string()}, {"maps", list}, {"ok", failed == 0}};
        std::cout << out.dump(2) << "\n";
    } else {
        std::cout << (failed == 0 ? "all maps ok" : std::to_string(failed) + " maps failed")
                  << " (data folder " << Resources::DataDir().string() << ")\n";
    }
    return failed == 0 ? 0 : 1;
}

SimCommand maps{"maps", "Check every shipped map (grid, walls, spawns, items, reachability)",
                [](CLI::App& cmd) {
                    // The flag lives on the heap because this setup lambda returns before the
                    // command line is parsed. The parser writes through the reference, and the
                    // returned runner reads the value later and keeps it alive.
                    auto json = std::make_shared<bool>(false);
                    cmd.add_flag("--json", *json, "Print JSON");
                    return [json] { return RunMaps(*json); };
                }};

}  // namespace
}  // namespace tanks::sim
