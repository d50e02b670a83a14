#pragma once
// The loop that A* and the nearest-item search share: take the best open node, close
// it, stop when it is a goal, else relax the edges to its walkable, unclosed neighbours
// (entering n from m costs Distance(m, n) + n.cost) in the stored neighbour order.
// The caller has reset its tables and put the start on the open set (marked Open); the
// edges come from the compact copy of the node graph. The states table is the closed set
// and a quick open-set membership test in one.
#include <vector>

#include "space/map/Node.h"
#include "space/nav/NavGraph.h"
#include "space/nav/SearchState.h"

namespace tanks {

class GridSearch {
public:
    // Returns the goal node reached, or null when the open set ran empty. `isGoal(id)`
    // tells a goal; `reach(id)` runs after the node's cost and parent were set and gives
    // its priority in the open set.
    template <typename OpenSet, typename IsGoal, typename Reach>
    static Node* Run(const NavGraph& graph, std::vector<int>& costs, std::vector<Node*>& parents,
                     std::vector<SearchState>& stateTable, OpenSet& openSet, int& expanded,
                     IsGoal isGoal, Reach reach) {
        int* const cost = costs.data();
        Node** const parent = parents.data();
        SearchState* const state = stateTable.data();
        while (openSet.Count() > 0) {
            const int c = openSet.RemoveFirstId();
            Node* current = graph.NodeOf(c);
            ++expanded;
            state[c] = SearchState::Closed;
            if (isGoal(c)) {
                return current;
            }
            const int base = cost[c];
            for (const NavGraph::Edge* e = graph.EdgesBegin(c); e != graph.EdgesEnd(c); ++e) {
                const int i = e->to;
                const SearchState seen = state[i];
                if (seen == SearchState::Closed) {
                    continue;
                }
                const int newCost = base + e->cost;
                const bool open = seen == SearchState::Open;
                if (newCost < cost[i] || !open) {
                    cost[i] = newCost;
                    parent[i] = current;
                    if (open) {
                        openSet.UpdateItem(i, reach(i));
                    } else {
                        state[i] = SearchState::Open;
                        openSet.Add(i, graph.NodeOf(i), reach(i));
                    }
                }
            }
        }
        return nullptr;
    }

private:
    static std::size_t Index(int id) { return static_cast<std::size_t>(id); }
};

}  // namespace tanks
