#include "space/nav/NavGraph.h"

#include "space/map/Node.h"

namespace tanks {

void NavGraph::Reset(int size) {
    const auto n = static_cast<std::size_t>(size);
    nodes.assign(n, nullptr);
    first.assign(n, 0);
    count.assign(n, 0);
    gridX.assign(n, 0);
    gridY.assign(n, 0);
    edges.clear();
    edges.reserve(n * 8);
    pending.clear();
    pending.reserve(n);
}

void NavGraph::Ensure(Node* node) {
    if (NodeOf(node->id) == node) {
        return;
    }
    pending.clear();
    pending.push_back(node);
    nodes[Index(node->id)] = node;
    for (std::size_t next = 0; next < pending.size(); ++next) {
        Copy(pending[next]);
    }
}

// Copies one node and queues its neighbours not yet seen.
void NavGraph::Copy(Node* node) {
    const int id = node->id;
    gridX[Index(id)] = node->gridX;
    gridY[Index(id)] = node->gridY;
    first[Index(id)] = static_cast<std::int32_t>(edges.size());
    for (Node* n : node->neighbors) {
        if (n->walkable) {
            edges.push_back({n->id, node->Distance(*n) + n->cost});
        }
        if (nodes[Index(n->id)] != n) {
            nodes[Index(n->id)] = n;
            pending.push_back(n);
        }
    }
    count[Index(id)] = static_cast<std::int32_t>(edges.size()) - first[Index(id)];
}

}  // namespace tanks
