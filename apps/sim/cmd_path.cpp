// tanks-sim path: the A* path a tank would get from one point of a map to another.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "path_report.h"

namespace tanks::sim {
namespace {

// Adds the goal to the map, start and JSON flag of SearchOptions, so AddSearchOptions can fill the
// base part and this command declares only --to.
struct PathOptions : SearchOptions {
    Vector2 to;
};

// The grid's extent as a reader checks a point against it: "x -10 to 10, y -6 to 6".
std::string Extent(const ArenaMap& map) {
    // Takes the grid as centred on the origin, so half the size is the bound on either side: a
    // width of 30 reads as "x -15 to 15".
    const Vector2 half = map.gridWorldSize * 0.5f;
    std::ostringstream text;
    text << "x " << -half.x << " to " << half.x << ", y " << -half.y << " to " << half.y;
    return text.str();
}

// Picks the first reason that applies, and the order matters: the goal must be known to be
// non-null before its walkable flag is read, and the goal's own faults are named before the search
// is blamed.
std::string WhyNoPath(const ArenaMap& map, const PathRequest& request,
                      const std::vector<const Node*>* found) {
    const Node* start = request.Start();
    const Node* goal = request.End();
    if (goal == nullptr)
        return "the goal lies off the map's grid (" + Extent(map) + ")";
    if (!goal->walkable)
        return "the goal lies on the blocked cell " + NodeText(*goal);
    if (goal == start)
        return "the goal lies on the start's own node " + NodeText(*goal) +
               ": a path of one node counts as none";
    // A blocked start is mentioned here as a likely cause, but it is not a reason by itself, since
    // the search may still have left that node.
    if (found == nullptr || found->empty())
        return "no walkable route joins the start's node " + NodeText(*start) +
               (start->walkable ? "" : " (a blocked cell)") + " to the goal's node " +
               NodeText(*goal);
    return "the search gave a path of one node";
}

// Builds the request by hand from the two nodes and hands it to RunAndReport, which runs the
// search and calls the reason function only when the planner's cost is NoPathCost. The arena owns
// the map, so it must stay alive until the report is done.
int RunPath(const PathOptions& options) {
    std::unique_ptr<Arena> arena = Arena::Load(options.map);
    const ArenaMap& map = *arena->map;
    ToolTank tank(options.from, map);
    tank.planner.RequestPathTo(options.to);  // records start and goal
    PathRequest request(&map, map.NodeFromWorldPoint(options.from, false),
                        map.NodeFromWorldPoint(options.to, true), &tank.planner);
    // The null item source makes this a search for a point. The exit code is 0 even when no path
    // is found, as that is a valid answer of the tool.
    return RunAndReport(request, nullptr, tank.planner, options.json,
                        [&map](const PathRequest& r, const std::vector<const Node*>* found) {
                            return WhyNoPath(map, r, found);
                        });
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
