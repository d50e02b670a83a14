/*
 * Builds the node grid and wall list of an arena and answers node look-ups on them. Setup runs the
 * steps in a fixed order, each using the results of the ones before: sizes, walls, nodes, checks,
 * links, blur and the random window. Slots are numbered x + y * gridSizeX throughout, which ties
 * the node array, the cost tables and the cell look-ups together. A slot may be null, so code that
 * walks the array tests for it. The windowed random search shares one scratch list that must be
 * empty between calls.
 */
#include "space/map/ArenaMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "space/geometry/Geometry.h"
#include "space/map/MapError.h"
#include "space/map/SaveLoad.h"
#include "vocabulary/Config.h"

namespace tanks {
namespace {

// Nearest integer, halves to even (the default rounding mode).
int RoundHalfEven(float v) {
    // 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(v));
}

}  // namespace

ArenaMap::ArenaMap(Vector2 worldSize, float radius, SceneObject* container, Vector2 pos)
    : gridWorldSize(worldSize), nodeRadius(radius), wallContainer(container), position(pos) {}

ArenaMap::~ArenaMap() = default;

// CreateGrid tests its cells against the walls, so CreateWall has to run first. The checks come
// before the neighbours and the blur, which rely on the cell numbers and the node count. The nodes
// are already replaced when a check throws, so a map whose set-up failed must not be used.
void ArenaMap::Setup(std::optional<NodeArray> nodeList, const std::string& origin) {
    SizeGrid();
    CreateWall();
    if (nodeList) {
        nodes = std::move(*nodeList);
    } else {
        CreateGrid();
    }
    CheckNodes(origin);
    GenerateNodeNeighbours();
    BlurCostMap(1);
    SizeRandomWindow();
    // Counted last, so a set-up that throws leaves the count as it was.
    ++setupCount;
}

void ArenaMap::SizeGrid() {
    nodeDiameter = nodeRadius * 2.0f;
    gridSizeX = RoundHalfEven(gridWorldSize.x / nodeDiameter);
    gridSizeY = RoundHalfEven(gridWorldSize.y / nodeDiameter);
}

void ArenaMap::SizeRandomWindow() {
    // A grid of 60 x 40 gives 10, unless MinWanderRadius is larger. The window of the random
    // search is then 19 cells wide and holds up to 361 nodes, which fit the list's 400 places.
    wanderDist = std::max(std::max(gridSizeX, gridSizeY) / 6, Config::MinWanderRadius);
    randomList = FixedList<Node*>((2 * wanderDist) * (2 * wanderDist));
}

// Nodes from a file must fill the scene's grid, and some node must be walkable: the
// random-node search of a battle would never end otherwise.
void ArenaMap::CheckNodes(const std::string& origin) const {
    std::string name = origin.empty() ? std::string("the arena") : origin;
    int expected = gridSizeX * gridSizeY;
    // Null slots count here: the array must have one slot per cell even where a cell has no node.
    if (NodeCount() != expected) {
        throw MapError(name + ": the Nodes section has " + std::to_string(NodeCount()) +
                       " nodes but the scene's grid of " + std::to_string(gridSizeX) + " x " +
                       std::to_string(gridSizeY) + " cells needs " + std::to_string(expected));
    }
    for (const auto& node : nodes) {
        if (node && (node->gridX < 0 || node->gridX >= gridSizeX || node->gridY < 0 ||
                     node->gridY >= gridSizeY)) {
            throw MapError(name + ": node " + std::to_string(node->id) + " lists the cell (" +
                           std::to_string(node->gridX) + ", " + std::to_string(node->gridY) +
                           "), outside the scene's grid of " + std::to_string(gridSizeX) + " x " +
                           std::to_string(gridSizeY) + " cells");
        }
    }
    if (WalkableCount() == 0) {
        throw MapError(name + ": no node is walkable, so no tank can be placed on the map");
    }
}

int ArenaMap::WalkableCount() const {
    return static_cast<int>(std::count_if(nodes.begin(), nodes.end(),
                                          [](const auto& node) { return node && node->walkable; }));
}

// ---- Walls -----------------------------------------------------------------------------

void ArenaMap::CreateWall() {
    std::vector<Wall2D> found;
    if (wallContainer != nullptr && wallContainer->ChildCount() != 0) {
        for (const auto& child : wallContainer->Child(0)->Children()) {
            if (child->ActiveInHierarchy()) {
                found.emplace_back(*child);
                // The border is drawn by the scenery, not by its wall sprites.
                child->SetTag(RenderTag::None);
            }
        }
        for (std::size_t i = 1; i < wallContainer->ChildCount(); ++i) {
            SceneObject* shape = wallContainer->Child(i);
            if (!shape->ActiveInHierarchy() || shape->ChildCount() == 0) {
                continue;
            }
            SceneObject* group = shape->Child(0);
            // FindWall does not ask whether the group or its children are active, so a later
            // set-up still reads the same walls from a group hidden below.
            std::vector<Wall2D> shapeWalls = FindWall(*group);
            found.insert(found.end(), shapeWalls.begin(), shapeWalls.end());
            group->SetActive(false);
        }
    }
    SetWalls(std::move(found));
}

void ArenaMap::SetWalls(std::vector<Wall2D> wallList) {
    wallIndex = WallIndex(std::move(wallList));
}

std::vector<Wall2D> ArenaMap::FindWall(const SceneObject& shape) {
    std::vector<Wall2D> found;
    found.reserve(shape.ChildCount());
    for (const auto& child : shape.Children()) {
        Vector2 p = child->WorldPosition();
        // Half the wall's length is an eighth of the child's x scale: a scale of 8 gives 1, so the
        // wall reaches 1 unit to each side of the child's position.
        float half = child->LocalScale().x * 0.5f * 0.25f;
        bool horizontal = std::fabs(std::fmod(child->WorldRotation(), 180.0f)) < 0.001f;
        Vector2 direction = horizontal ? Vector2(1.0f, 0.0f) : Vector2(0.0f, 1.0f);
        found.emplace_back(p + direction * half, p - direction * half);
    }
    return found;
}

// ---- Grid ------------------------------------------------------------------------------

void ArenaMap::CreateGrid() {
    // All slots start null, and those that no lattice point reaches stay null.
    nodes = NodeArray(static_cast<std::size_t>(std::max(gridSizeX * gridSizeY, 0)));
    // With an even number of cells the middle of the grid falls between two cells, so start moves
    // by half a cell onto a centre; an odd number needs no shift. Four cells of side 1 around x =
    // 0 start at 0.5 and get the centres -1.5, -0.5, 0.5 and 1.5.
    Vector2 start(position.x + nodeRadius * static_cast<float>(1 - gridSizeX % 2),
                  position.y + nodeRadius * static_cast<float>(1 - gridSizeY % 2));
    Vector2 min = start - gridWorldSize * 0.5f;
    Vector2 max = start + gridWorldSize * 0.5f;
    // The lattice of spacing nodeDiameter through start, within [min, max) on both axes:
    // exactly the points a flood fill from start reaches.
    auto steps = [this](float from, float lo, float hi, int& first, int& last) {
        // The division may round either way at the border, so the estimate is one step too wide on
        // both ends. The loops then trim it with the same expression that places the points below,
        // which makes the range agree with them exactly.
        first = static_cast<int>(std::ceil((lo - from) / nodeDiameter)) - 1;
        last = static_cast<int>(std::floor((hi - from) / nodeDiameter)) + 1;
        while (first <= last && from + static_cast<float>(first) * nodeDiameter < lo)
            ++first;
        while (last >= first && from + static_cast<float>(last) * nodeDiameter >= hi)
            --last;
    };
    int firstX = 0, lastX = -1, firstY = 0, lastY = -1;
    steps(start.x, min.x, max.x, firstX, lastX);
    steps(start.y, min.y, max.y, firstY, lastY);
    for (int ky = firstY; ky <= lastY; ++ky) {
        for (int kx = firstX; kx <= lastX; ++kx) {
            Vector2 p(start.x + static_cast<float>(kx) * nodeDiameter,
                      start.y + static_cast<float>(ky) * nodeDiameter);
            // The offset puts the leftmost centre on index 0: with four cells of side 1, p.x =
            // -1.5 gives (-1.5 + 1.5) / 1 = 0. Rounding absorbs small float errors in the centre.
            // The component's position is not subtracted, so the cells are counted around the
            // world origin.
            int gx = RoundHalfEven((p.x + nodeRadius * static_cast<float>(gridSizeX - 1)) /
                                   nodeDiameter);
            int gy = RoundHalfEven((p.y + nodeRadius * static_cast<float>(gridSizeY - 1)) /
                                   nodeDiameter);
            if (gx < 0 || gy < 0 || gx >= gridSizeX || gy >= gridSizeY) {
                continue;  // a grid off the origin: the point has no cell
            }
            int id = gx + gy * gridSizeX;
            auto node = std::make_unique<Node>(id, true, Vector3(p), gx, gy, Node::OpenCost,
                                               NodeType::Normal);
            for (const Wall2D& wall : GetWalls()) {
                float distSq = 0.0f;
                // Squared distances are compared, and the limit itself counts as blocked. With
                // nodeRadius 0.5 a wall along x = 0 blocks the cells centred at -0.5 and at 0.5,
                // both 0.25 away when squared.
                if (Geometry::DistToLineSq(wall.From(), wall.To(), p, distSq) &&
                    distSq <= nodeRadius * nodeRadius) {
                    node->walkable = false;
                    node->cost = Node::WallCost;
                    // One wall is enough to block a cell; the cost does not grow with further
                    // walls.
                    break;
                }
            }
            nodes[static_cast<std::size_t>(id)] = std::move(node);
        }
    }
    Log::Debug(std::to_string(nodes.size()));
}

// The links are plain pointers to nodes owned by the array, so they must be made again whenever
// the nodes are replaced.
void ArenaMap::GenerateNodeNeighbours() {
    for (auto& node : nodes) {
        if (node) {
            node->neighbors = GetNeighbours(*node);
        }
    }
}

std::vector<Node*> ArenaMap::GetNeighbours(const Node& node) const {
    // Eight places suffice because the 3 x 3 loop skips the node itself. Blocked nodes are linked
    // as well, so users of the list have to test walkable.
    Node* found[8];
    std::size_t count = 0;
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            if (i == 0 && j == 0) {
                continue;
            }
            if (Node* n = GetNode(node.gridX + i, node.gridY + j)) {
                found[count++] = n;
            }
        }
    }
    return std::vector<Node*>(found, found + count);
}

void ArenaMap::BlurCostMap(int blurSize) {
    // The costs as a table of the grid's cells; a cell without a node (a grid that does
    // not fill the arena) counts as open ground.
    const int cells = std::max(gridSizeX * gridSizeY, 0);
    // The sums read this copy, so a blurred cost never feeds into the next cell's mean. Each call
    // starts from the present costs, so calling it twice blurs twice.
    std::vector<int> costs(static_cast<std::size_t>(cells), Node::OpenCost);
    for (int i = 0; i < std::min(cells, NodeCount()); ++i) {
        if (const Node* n = nodes[static_cast<std::size_t>(i)].get()) {
            costs[static_cast<std::size_t>(i)] = n->cost;
        }
    }
    // A node beyond the grid's cells gets 0.
    std::vector<int> blurred(std::max(nodes.size(), costs.size()), 0);
    for (int y = 0; y < gridSizeY; ++y) {
        const int rows[3] = {std::max(y - blurSize, 0) * gridSizeX, y * gridSizeX,
                             std::min(y + blurSize, gridSizeY - 1) * gridSizeX};
        for (int x = 0; x < gridSizeX; ++x) {
            // Clamping repeats the border cells, which keeps the number of samples at nine
            // everywhere. In a corner the cell itself is counted four times.
            const int columns[3] = {std::max(x - blurSize, 0), x,
                                    std::min(x + blurSize, gridSizeX - 1)};
            int sum = 0;
            for (int cx : columns) {
                for (int row : rows) {
                    sum += costs[static_cast<std::size_t>(cx + row)];
                }
            }
            // With blurSize 1 an open cell next to a single wall cell gets (8 * 10 + 250) / 9 =
            // 36. A lone wall cell in the corner gets (4 * 250 + 5 * 10) / 9 = 116. Only the cost
            // changes; walkable stays as it was.
            blurred[static_cast<std::size_t>(x + y * gridSizeX)] = sum / 9;
        }
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i]) {
            nodes[i]->cost = blurred[i];
        }
    }
}

// ---- Look-ups --------------------------------------------------------------------------

Node* ArenaMap::NodeFromWorldPoint(Vector2 worldPosition, bool isPrecise) const {
    float px = (worldPosition.x + gridWorldSize.x * 0.5f) / gridWorldSize.x;
    float py = (worldPosition.y + gridWorldSize.y * 0.5f) / gridWorldSize.y;
    // Written as a negated range test so that NaN counts as outside; the clamp below then turns
    // NaN into 0.
    bool outside = !(px >= 0.0f && px <= 1.0f && py >= 0.0f && py <= 1.0f);
    if (outside) {
        if (isPrecise) {
            return nullptr;
        }
        px = std::clamp(std::isnan(px) ? 0.0f : px, 0.0f, 1.0f);
        py = std::clamp(std::isnan(py) ? 0.0f : py, 0.0f, 1.0f);
    }
    // Scaling by the size minus one keeps a fraction of 1 inside the grid: with four cells it
    // gives index 3.
    int ix = RoundHalfEven(px * static_cast<float>(gridSizeX - 1));
    int iy = RoundHalfEven(py * static_cast<float>(gridSizeY - 1));
    if (Node* exact = GetNode(ix, iy)) {
        return exact;
    }
    // The slot is empty, so the nearest node among the cells around it is taken; the result is
    // null when those are empty too.
    Node* best = nullptr;
    float bestSq = std::numeric_limits<float>::max();
    Vector3 point(worldPosition);
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            Node* n = GetNode(ix + i, iy + j);
            if (n == nullptr) {
                continue;
            }
            Vector3 d = n->worldPosition - point;
            float distSq = d.x * d.x + d.y * d.y + d.z * d.z;
            if (best == nullptr || distSq < bestSq) {
                best = n;
                bestSq = distSq;
            }
        }
    }
    return best;
}

Node* ArenaMap::GetRandomMovableNode() {
    int count = NodeCount();
    // Draws until a walkable node turns up, so it ends only on a map that has one. Call it after a
    // completed Setup, which has checked that.
    while (true) {
        Node* node = GetNode(Random::Range(0, count));
        if (node != nullptr && node->walkable) {
            return node;
        }
    }
}

Node* ArenaMap::GetRandomMovableNode(Vector2 pos) {
    Node* node = NodeFromWorldPoint(pos, true);
    if (node == nullptr) {
        return nullptr;
    }
    // The window is cut off at the grid's borders, so near an edge it holds fewer cells and is no
    // longer centred on the node.
    int a = wanderDist - 1;
    int fromX = std::max(0, node->gridX - a);
    int toX = std::min(gridSizeX - 1, node->gridX + a);
    int fromY = std::max(0, node->gridY - a);
    int toY = std::min(gridSizeY - 1, node->gridY + a);
    for (int x = fromX; x <= toX; ++x) {
        for (int y = fromY; y <= toY; ++y) {
            int index = x + y * gridSizeX;
            if (index < 0 || index >= NodeCount()) {
                Log::Debug("Stw");
                continue;
            }
            Node* candidate = nodes[static_cast<std::size_t>(index)].get();
            if (candidate != nullptr && candidate->walkable &&
                randomList.Count() < randomList.MaxLength()) {
                randomList.Add(candidate);
            }
        }
    }
    if (randomList.Count() == 0) {
        Log::Debug("Stw");
        return nullptr;
    }
    Node* chosen = randomList.Get(Random::Range(0, randomList.Count()));
    // The list is a member reused by the next call; without clearing it, nodes from this window
    // would be drawn for another position.
    randomList.Clear();
    return chosen;
}

bool ArenaMap::SaveGrid(int map, std::string* error) const {
    Log::Debug("Save Grid");
    return SaveLoad::SaveGrid(map, nodes, error);
}

}  // namespace tanks
