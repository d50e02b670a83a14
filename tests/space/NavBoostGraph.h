/*
 * Copies a map's links into a weighted directed graph once, then answers cheapest-cost queries
 * against that copy. Vertices are numbered by node id, so ids must run from 0 to below the node
 * count. Costs and walkability are fixed at construction, but the heuristic still reads the map's
 * nodes, so the map must outlive the graph. Searches on one object share its scratch tables and
 * must not overlap. SpreadPairs stands apart and picks repeatable start and goal nodes.
 */
#pragma once
// The map's node graph as a Boost Graph, searched with Boost's astar_search: the same
// step costs (Distance(m, n) + n.cost into every walkable neighbour n) and the same
// heuristic (the plain step distance). A yardstick for our A*: the benchmark times the
// two side by side and a test checks that both find paths of equal cost.
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#include <limits>
#include <vector>

#include "space/map/ArenaMap.h"
#include "space/map/Node.h"

namespace tanks::test {

class BoostGridGraph {
public:
    using Graph =
        boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                              boost::property<boost::edge_weight_t, int>>;
    using Vertex = boost::graph_traits<Graph>::vertex_descriptor;
    static constexpr int Unreachable = -1;

    explicit BoostGridGraph(const ArenaMap& map)
        : graph(map.GetNodes().size()),
          nodes(map.GetNodes().size(), nullptr),
          distance(map.GetNodes().size()),
          rank(map.GetNodes().size()),
          predecessor(map.GetNodes().size()),
          color(map.GetNodes().size()) {
        for (const auto& node : map.GetNodes()) {
            if (node == nullptr)
                continue;
            nodes[static_cast<std::size_t>(node->id)] = node.get();
            // Only the entered node has to be walkable, so an unwalkable node keeps its outgoing
            // edges and can still serve as a start.
            for (const Node* n : node->neighbors) {
                if (n->walkable) {
                    boost::add_edge(static_cast<Vertex>(node->id), static_cast<Vertex>(n->id),
                                    node->Distance(*n) + n->cost, graph);
                }
            }
        }
    }

    // The cost of the cheapest path, or Unreachable.
    int Search(const Node& start, const Node& goal) {
        const auto goalVertex = static_cast<Vertex>(goal.id);
        try {
            // This form of the search resets the table entries of every vertex first, so nothing
            // of an earlier call leaks in. Raw pointers work as property maps because vecS
            // vertices are plain indices.
            boost::astar_search(graph, static_cast<Vertex>(start.id), Heuristic(nodes, goal),
                                boost::visitor(GoalVisitor(goalVertex))
                                    .distance_map(distance.data())
                                    .rank_map(rank.data())
                                    .predecessor_map(predecessor.data())
                                    .color_map(boost::make_iterator_property_map(
                                        color.begin(), boost::get(boost::vertex_index, graph)))
                                    .distance_inf(std::numeric_limits<int>::max())
                                    .distance_zero(0));
        } catch (const FoundGoal&) {
            // The goal is examined when it leaves the queue, so its distance is final as long as
            // the heuristic never exceeds the remaining cost. The start's own cost is not counted:
            // a search from a node to itself gives 0.
            return distance[goalVertex];
        }
        // A normal return means the queue ran dry without meeting the goal.
        return Unreachable;
    }

private:
    struct FoundGoal {};

    class Heuristic : public boost::astar_heuristic<Graph, int> {
    public:
        Heuristic(const std::vector<const Node*>& all, const Node& target)
            : nodes(&all), goal(&target) {}
        // Called for the start and for vertices reached by edges; null slots have no edges and so
        // are not dereferenced.
        int operator()(Vertex v) const { return (*nodes)[v]->Distance(*goal); }

    private:
        const std::vector<const Node*>* nodes;
        const Node* goal;
    };

    class GoalVisitor : public boost::default_astar_visitor {
    public:
        explicit GoalVisitor(Vertex target) : goal(target) {}
        // Throwing is how a visitor leaves astar_search early; without it the search would expand
        // everything reachable.
        void examine_vertex(Vertex u, const Graph&) const {
            if (u == goal)
                throw FoundGoal();
        }

    private:
        Vertex goal;
    };

    Graph graph;
    std::vector<const Node*> nodes;
    std::vector<int> distance;
    std::vector<int> rank;
    std::vector<Vertex> predecessor;
    std::vector<boost::default_color_type> color;
};

// Fixed start and goal pairs spread across a map: the walkable nodes nearest to a set of
// fractions of the grid's width and height.
inline std::vector<std::pair<const Node*, const Node*>> SpreadPairs(const ArenaMap& map) {
    const float fractions[][4] = {{0.05f, 0.05f, 0.95f, 0.95f}, {0.95f, 0.05f, 0.05f, 0.95f},
                                  {0.05f, 0.5f, 0.95f, 0.5f},   {0.5f, 0.05f, 0.5f, 0.95f},
                                  {0.25f, 0.25f, 0.75f, 0.75f}, {0.1f, 0.9f, 0.6f, 0.2f},
                                  {0.3f, 0.1f, 0.9f, 0.7f},     {0.5f, 0.5f, 0.1f, 0.1f}};
    auto nearestWalkable = [&map](float fx, float fy) -> const Node* {
        // Truncated to a cell: 0.75 across a width of 30 gives 21.75, so column 21.
        const int cx = static_cast<int>(fx * static_cast<float>(map.gridSizeX - 1));
        const int cy = static_cast<int>(fy * static_cast<float>(map.gridSizeY - 1));
        const Node* best = nullptr;
        int bestDist = std::numeric_limits<int>::max();
        for (const auto& node : map.GetNodes()) {
            if (node == nullptr || !node->walkable)
                continue;
            const int d =
                (node->gridX - cx) * (node->gridX - cx) + (node->gridY - cy) * (node->gridY - cy);
            // The strict comparison keeps the first node in map order on a tie, so the pairs are
            // the same on every run.
            if (d < bestDist) {
                bestDist = d;
                best = node.get();
            }
        }
        // Null only when the map has no walkable node.
        return best;
    };
    std::vector<std::pair<const Node*, const Node*>> pairs;
    for (const auto& f : fractions) {
        pairs.emplace_back(nearestWalkable(f[0], f[1]), nearestWalkable(f[2], f[3]));
    }
    return pairs;
}

}  // namespace tanks::test
