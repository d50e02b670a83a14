#pragma once
// What the path and item commands of tanks-sim share: the map loading, the tank that
// asks, and the report of one search (the search's nodes, the smoothed points, the cost
// as the planner reports it, the nodes expanded and the time taken).
#include <CLI/CLI.hpp>
#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Command.h"
#include "space/map/Arena.h"
#include "space/map/Node.h"
#include "space/nav/PathOwner.h"
#include "space/nav/PathPlanner.h"
#include "space/nav/PathRequest.h"
#include "space/nav/PathSearches.h"
#include "vocabulary/Config.h"

namespace tanks::sim {

struct SearchOptions {
    int map = 0;
    Vector2 from;
    bool json = false;
};

// Declares --map, --from and --json (points are checked while the line is parsed).
inline void AddSearchOptions(CLI::App& cmd, SearchOptions& options) {
    cmd.add_option("--map", options.map, "Map number")
        ->required()
        ->check(Between(0, Config::MaxMapNb - 1, true));
    cmd.add_option_function<std::string>(
           "--from",
           [&options](const std::string& text) {
               ParsePoint("--from", text, options.from.x, options.from.y);
           },
           "Where the tank stands: X,Y in world units")
        ->required();
    cmd.add_flag("--json", options.json, "Print JSON");
}

// The tank that asks, as its planner sees it: a bot's radius, standing at the given point.
// It ignores the reports; the tool reads the planner's result itself.
class ToolTankOwner : public PathOwner {
public:
    explicit ToolTankOwner(Vector2 pos) : where(pos) {}
    Vector2 Pos() const override { return where; }
    float BRadius() const override { return Config::BotRadius; }
    void PathReady(ItemHandle) override {}
    void NoPath() override {}

private:
    Vector2 where;
};

// The planner of a tank standing at `pos` on `map`, with no path manager: the tool runs
// the request itself.
struct ToolTank {
    ToolTank(Vector2 pos, const ArenaMap& map)
        : planner(std::make_unique<ToolTankOwner>(pos), nullptr, &map) {}
    PathPlanner planner;
};

// Why a search found no path, told from the request and the nodes it found (null when no
// search ran).
using NoPathReason =
    std::function<std::string(const PathRequest&, const std::vector<const Node*>* found)>;

// "id@(column,row)".
inline std::string NodeText(const Node& n) {
    return std::to_string(n.id) + "@(" + std::to_string(n.gridX) + "," + std::to_string(n.gridY) +
           ")";
}

// Runs `request` (with `items` for an item search) and reports it, with the reason when it
// finds no path; the exit code.
inline int RunAndReport(PathRequest& request, const ItemSource* items, PathPlanner& planner,
                        bool json, const NoPathReason& whyNone) {
    PathSearches searches;
    // The first search of a map also sizes the tables and copies the node graph for the
    // searches; the time reported is that of a search on its own, so run it once before
    // timing it.
    request.Find(searches, items);
    const auto began = std::chrono::steady_clock::now();
    request.Find(searches, items);
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - began)
                            .count();
    const bool searched = request.Path() != nullptr;
    std::vector<const Node*> nodes;
    if (searched) {
        nodes.assign(request.Path()->begin(), request.Path()->end());
    }
    const std::vector<Vector2> points = planner.GetPath();
    const float cost = planner.GetPathCost();
    if (cost == PathPlanner::NoPathCost) {
        nodes.clear();  // a failed search reports no nodes
    }
    const std::string reason =
        cost == PathPlanner::NoPathCost ? whyNone(request, request.Path()) : std::string();
    const int expanded = !searched                 ? 0
                         : request.IsFindingItem() ? searches.nearestItem.LastExpanded()
                                                   : searches.aStar.LastExpanded();
    if (json) {
        nlohmann::json out;
        out["nodes"] = nlohmann::json::array();
        for (const Node* n : nodes) {
            out["nodes"].push_back({{"id", n->id}, {"x", n->gridX}, {"y", n->gridY}});
        }
        out["points"] = nlohmann::json::array();
        for (Vector2 p : points) {
            out["points"].push_back({p.x, p.y});
        }
        out["cost"] = cost;
        out["expanded"] = expanded;
        out["micros"] = micros;
        if (!reason.empty()) {
            out["reason"] = reason;
        }
        std::cout << out.dump() << "\n";
        return 0;
    }
    if (cost == PathPlanner::NoPathCost) {
        std::cout << "no path (cost -999): " << reason << "\n";
    } else {
        std::cout << "cost " << cost << "\n";
    }
    std::cout << "nodes (" << nodes.size() << "):";
    for (const Node* n : nodes) {
        std::cout << " " << NodeText(*n);
    }
    std::cout << "\npoints (" << points.size() << "):";
    for (Vector2 p : points) {
        std::cout << " (" << p.x << ", " << p.y << ")";
    }
    std::cout << "\nexpanded " << expanded << " nodes in " << micros << " us\n";
    return 0;
}

}  // namespace tanks::sim
