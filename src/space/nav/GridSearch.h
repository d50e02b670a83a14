#pragma once
// The loop that A* and the nearest-item search share: take the best open node, close
// it, stop when it is a goal, else relax the edges to its walkable, unclosed neighbours
// (entering n from m costs Distance(m, n) + n.cost) in the stored neighbour order.
// The caller has reset its tables and put the start on the open set.
#include <vector>

#include "space/map/Node.h"

namespace tanks {

class GridSearch {
public:
    // Returns the goal node reached, or null when the open set ran empty. `onReach(n)` runs
    // after n's cost and parent were set, before n enters or moves up in the open set.
    template <typename OpenSet, typename IsGoal, typename OnReach>
    static Node* Run(std::vector<int>& costs, std::vector<Node*>& parents,
                     std::vector<char>& closedSet, OpenSet& openSet, int& expanded, IsGoal isGoal,
                     OnReach onReach) {
        while (openSet.Count() > 0) {
            Node* current = openSet.RemoveFirst();
            ++expanded;
            const auto c = static_cast<std::size_t>(current->id);
            closedSet[c] = 1;
            if (isGoal(current)) {
                return current;
            }
            for (Node* n : current->neighbors) {
                const auto i = static_cast<std::size_t>(n->id);
                if (!n->walkable || closedSet[i] != 0) {
                    continue;
                }
                const int newCost = costs[c] + current->Distance(*n) + n->cost;
                const bool open = openSet.Contains(n);
                if (newCost < costs[i] || !open) {
                    costs[i] = newCost;
                    parents[i] = current;
                    onReach(n);
                    if (open) {
                        openSet.UpdateItem(n);
                    } else {
                        openSet.Add(n);
                    }
                }
            }
        }
        return nullptr;
    }
};

}  // namespace tanks
