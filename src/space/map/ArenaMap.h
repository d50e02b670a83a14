#pragma once
// The arena of a battle scene: the grid of nodes that the searches plan over and the
// wall segments that every sight, walking and projectile test runs against.
//
// Life cycle:
//   ArenaMap map(gridWorldSize, nodeRadius, wallContainer);
//   map.Setup(std::move(info.nodes), "Map/3");
//   ... look-ups during the battle ...
//
// Set-up reads the walls from the scene's wall container, takes the nodes from the map
// file (or builds a fresh grid), links neighbours, blurs the costs once and sizes the
// random-node window; each set-up is counted, so that the path workers size their search
// tables again (see PathSearches). Afterwards the node graph and the wall list stay
// unchanged while a match runs: the path worker reads them without locks
// (NodeFromWorldPoint, nodes, neighbours, walls). GetRandomMovableNode uses a shared
// scratch list and belongs to the frame thread.
//
// Set-up raises MapError for nodes that do not fit the scene's grid (too few or too
// many, or a cell outside it) and for an arena without a single walkable node (a random-node search
// could never end on it).
//
// All roundings are to the nearest integer, halves to even.
#include <optional>
#include <string>
#include <vector>

#include "platform/Vector2.h"
#include "space/geometry/Wall2D.h"
#include "space/map/FixedList.h"
#include "space/map/Node.h"
#include "space/map/WallIndex.h"

namespace tanks {

class SceneObject;

class ArenaMap {
public:
    // The map component of a scene. `wallContainer` (not owned, may be null for no walls)
    // holds the border group as its first child and one wall shape per later child.
    // `gridWorldSize` [Units: world units]; `nodeRadius` half a cell's side.
    ArenaMap(Vector2 gridWorldSize, float nodeRadius, SceneObject* wallContainer,
             Vector2 position = Vector2::Zero());
    ~ArenaMap();
    ArenaMap(const ArenaMap&) = delete;
    ArenaMap& operator=(const ArenaMap&) = delete;

    // Sets the map up with the nodes of a map file, or with no value to build a fresh grid
    // from the walls; `origin` names the map file in errors ("Map/3"). The steps in order:
    // grid size, walls, nodes, neighbours, blur, random-node window.
    void Setup(std::optional<NodeArray> nodeList, const std::string& origin = {});
    // How many set-ups have completed (0 before the first). No set-up may run while a
    // path worker searches this map.
    int SetupCount() const { return setupCount; }

    // ---- Look-ups --------------------------------------------------------------------------
    const std::vector<Wall2D>& GetWalls() const { return wallIndex.Walls(); }
    // The walls with their broad phase: what every battle query goes through.
    const WallIndex& GetWallIndex() const { return wallIndex; }
    // Replaces the walls (and indexes them anew). No path worker may search meanwhile.
    void SetWalls(std::vector<Wall2D> wallList);
    // Makes every wall query scan the whole list: the reference for benchmarks.
    void UseLinearWallScan(bool on) { wallIndex.UseLinearScan(on); }
    const NodeArray& GetNodes() const { return nodes; }
    // The node of slot `index` or of cell (x, y); null outside the grid or for an empty slot.
    Node* GetNode(int index) const {
        return index >= 0 && index < NodeCount() ? nodes[static_cast<std::size_t>(index)].get()
                                                 : nullptr;
    }
    Node* GetNode(int x, int y) const {
        return x >= 0 && y >= 0 && x < gridSizeX && y < gridSizeY ? GetNode(x + y * gridSizeX)
                                                                  : nullptr;
    }
    int NodeCount() const { return static_cast<int>(nodes.size()); }
    int WalkableCount() const;

    // A random walkable node anywhere (the map has one: set-up refuses a map without).
    Node* GetRandomMovableNode();
    // A random walkable node in the square window of side 2 * wanderDist - 1 around pos;
    // null (after the log line "Stw") when pos is off the grid or the window has none.
    Node* GetRandomMovableNode(Vector2 pos);
    // The node under a world point. Off the grid: null with isPrecise, else the point is
    // clamped onto the border cells. Any thread; only reads.
    Node* NodeFromWorldPoint(Vector2 worldPosition, bool isPrecise) const;

    // Logs "Save Grid" and writes the node list into map file `map` (see SaveLoad).
    bool SaveGrid(int map, std::string* error = nullptr) const;

    // ---- Set-up steps (public for the map tool and the tests) -----------------------------
    // The walls of the scene: the border group's active children, then each active
    // shape's wall group through FindWall.
    void CreateWall();
    // One axis-aligned wall per child of a wall group: horizontal when the child's
    // rotation is a multiple of 180 degrees, vertical for every other angle.
    static std::vector<Wall2D> FindWall(const SceneObject& shape);
    // A fresh grid: open cells cost 10, cells whose centre lies within nodeRadius of a
    // wall (measured square to it) are blocked and cost 250. Logs the node count.
    void CreateGrid();
    void GenerateNodeNeighbours();
    // The up to 8 nodes around `node`, column offset outer, row offset inner, -1 to 1.
    std::vector<Node*> GetNeighbours(const Node& node) const;
    // Each cost becomes the integer mean of its (2 * blurSize + 1)^2 box, edges clamped.
    void BlurCostMap(int blurSize);

    // ---- Values of the component ----------------------------------------------------------
    Vector2 gridWorldSize;                  // [Units: world units] width and height of the grid
    float nodeRadius;                       // [Units: world units] half a cell's side
    SceneObject* wallContainer;             // not owned
    SceneObject* shapeContainer = nullptr;  // the shape tool's container, not owned
    Vector2 position;                       // the component's position; the grid is centred on it

    // ---- State after set-up ---------------------------------------------------------------
    float nodeDiameter = 0.0f;
    int gridSizeX = 0;
    int gridSizeY = 0;
    NodeArray nodes;
    int wanderDist = 0;
    FixedList<Node*> randomList;

private:
    void CheckNodes(const std::string& origin) const;
    void SizeGrid();
    void SizeRandomWindow();

    int setupCount = 0;
    WallIndex wallIndex;
};

}  // namespace tanks
