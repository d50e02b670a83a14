#pragma once
// The loop that A* and the nearest-item search share: take the best open node, close
// it, stop when it is a goal, else relax the edges to its walkable, unclosed neighbours
// (entering n from m costs Distance(m, n) + n.cost) in the stored neighbour order: an
// unseen neighbour is always taken, an open one only when the new cost is lower.
// The caller has begun a search on its tables and put the start on the open set (marked
// open, its cost set); the edges come from the compact copy of the node graph.
//
// The inner loop decides with one branch per edge (unseen, or open and improved; a
// closed node, whose stamp is the newest, is neither).
#include <cstdint>

#include "space/map/Node.h"
#include "space/nav/NavGraph.h"
#include "space/nav/SearchTables.h"

namespace tanks {

class GridSearch {
public:
    // Returns the goal node reached, or null when the open set ran empty. `isGoal(id)`
    // tells a goal; `reach(mark, id)` gives the open-set priority of a node just reached
    // (its cost and parent set).
    template <typename OpenSet, typename IsGoal, typename Reach>
    static const Node* Run(const NavGraph& graph, SearchTables& tables, OpenSet& openSet,
                           int& expanded, IsGoal isGoal, Reach reach) {
        SearchTables::Mark* const mark = tables.MarkData();
        const std::uint32_t open = tables.Open();
        const std::uint32_t closed = tables.Closed();
        while (openSet.Count() > 0) {
            const int c = openSet.RemoveFirstId();
            ++expanded;
            mark[c].stamp = closed;
            if (isGoal(c)) {
                return graph.NodeOf(c);
            }
            const int base = mark[c].cost;
            const NavGraph::Edge* const end = graph.EdgesEnd(c);
            for (const NavGraph::Edge* e = graph.EdgesBegin(c); e != end; ++e) {
                const int i = e->to;
                SearchTables::Mark& m = mark[i];
                const int newCost = base + e->cost;
                // Bitwise, so that the three cases cost one branch, not three.
                const bool isOpen = m.stamp == open;
                const bool unseen = m.stamp < open;
                if (unseen | (isOpen & (newCost < m.cost))) {
                    m.cost = newCost;
                    m.stamp = open;
                    m.parent = c;
                    openSet.Push(i, reach(m, i), isOpen);
                }
            }
        }
        return nullptr;
    }
};

}  // namespace tanks
