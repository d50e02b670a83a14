// tanks-sim path: the A* path a tank would get from one point of a map to another.
#include <memory>

#include "path_report.h"

namespace tanks::sim {
namespace {

struct PathOptions : SearchOptions {
    Vector2 to;
};

int RunPath(const PathOptions& options) {
    std::unique_ptr<Arena> arena = Arena::Load(options.map);
    const ArenaMap& map = *arena->map;
    ToolTank tank(options.from, map);
    tank.planner.RequestPathTo(options.to);  // records start and goal
    PathRequest request(&map, map.NodeFromWorldPoint(options.from, false),
                        map.NodeFromWorldPoint(options.to, true), &tank.planner);
    return RunAndReport(request, nullptr, tank.planner, options.json);
}

SimCommand path{"path", "The A* path between two points of a map", [](CLI::App& cmd) {
                    auto options = std::make_shared<PathOptions>();
                    AddSearchOptions(cmd, *options);
                    cmd.add_option_function<std::string>(
                           "--to",
                           [options](const std::string& text) {
                               ParsePoint("--to", text, options->to.x, options->to.y);
                           },
                           "The goal: X,Y in world units")
                        ->required();
                    return [options] { return RunPath(*options); };
                }};

}  // namespace
}  // namespace tanks::sim
