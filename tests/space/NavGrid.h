#pragma once
// A small grid of nodes drawn as text for the search tests: one string per row, top row
// first; '#' is unwalkable, any other character open ground of cost 10. Nodes are linked
// to their neighbours in the order the map uses (column offset outer, row offset inner).
// The grid comes with an A* and a nearest-item search of its own, sized for it.
#include <memory>
#include <string>
#include <vector>

#include "space/map/Node.h"
#include "space/nav/AStarSearch.h"
#include "space/nav/NearestItemSearch.h"

namespace tanks::test {

class NavGrid {
public:
    explicit NavGrid(const std::vector<std::string>& rows, float cellSize = 1.0f)
        : width(static_cast<int>(rows.front().size())), height(static_cast<int>(rows.size())) {
        for (int y = 0; y < height; ++y) {
            const std::string& row = rows[static_cast<std::size_t>(height - 1 - y)];
            for (int x = 0; x < width; ++x) {
                const bool open = row[static_cast<std::size_t>(x)] != '#';
                const Vector3 centre((static_cast<float>(x) + 0.5f) * cellSize,
                                     (static_cast<float>(y) + 0.5f) * cellSize, 0.0f);
                nodes.push_back(std::make_unique<Node>(x + y * width, open, centre, x, y,
                                                       Node::OpenCost, NodeType::Normal));
            }
        }
        for (auto& node : nodes) {
            for (int i = -1; i <= 1; ++i) {
                for (int j = -1; j <= 1; ++j) {
                    Node* n = At(node->gridX + i, node->gridY + j);
                    if ((i != 0 || j != 0) && n != nullptr)
                        node->neighbors.push_back(n);
                }
            }
        }
        aStar.Init(Size());
        nearestItem.Init(Size());
    }

    Node* At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return nullptr;
        return nodes[static_cast<std::size_t>(x + y * width)].get();
    }
    int Size() const { return width * height; }
    int WalkableCount() const {
        int count = 0;
        for (const auto& node : nodes)
            count += node->walkable ? 1 : 0;
        return count;
    }
    // The (x, y) cells of a node list.
    static std::vector<std::pair<int, int>> Cells(const std::vector<const Node*>& path) {
        std::vector<std::pair<int, int>> cells;
        for (const Node* node : path)
            cells.emplace_back(node->gridX, node->gridY);
        return cells;
    }

    int width;
    int height;
    std::vector<std::unique_ptr<Node>> nodes;
    AStarSearch aStar;
    NearestItemSearch nearestItem;
};

}  // namespace tanks::test
