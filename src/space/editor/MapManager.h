#pragma once
// The map editing tool's logic, without a window: the map being edited, the selected
// node and its panel, the edits (node panel, right-click block, brush, spawn points and
// items) with undo and redo, the live map checks, and saving.
//
//   auto tool = MapManager::Open(6, false, &error);   // map 6 from its file
//   tool->SelectNode(worldPoint);                      // left click
//   tool->Panel().costText = "40";
//   tool->ApplyCurrentNode();                          // walkable, cost, type
//   tool->SaveGrid();                                  // "Save Grid"; says where
//
// Every edit is one step of undo; a brush stroke or a drag between BeginStroke and
// EndStroke is one step however many nodes or frames it covers.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "space/editor/EditHistory.h"
#include "space/editor/MapBrush.h"
#include "space/editor/MapPlaces.h"
#include "space/editor/MapSnapshot.h"
#include "space/editor/NodePanel.h"
#include "space/map/Arena.h"
#include "space/map/MapCheck.h"

namespace tanks {

struct SaveResult {
    bool ok = false;
    std::filesystem::path file;  // where the map was written (or was to be)
    std::string message;         // a sentence for the map maker
};

class MapManager {
public:
    // Map `mapId` from its file, or with `isNew` a fresh grid built from the scene's walls
    // (the file's spawn points and items are kept). Null, with the reason in `error`, when
    // the scene or the map file cannot be loaded.
    static std::unique_ptr<MapManager> Open(int mapId, bool isNew, std::string* error);
    MapManager(std::unique_ptr<Arena> arena, bool isNew);

    // ---- The node panel -------------------------------------------------------------------
    // Selects the node under world point `pos`; off the grid nothing is selected.
    void SelectNode(Vector2 pos);
    // Selects the node under `pos` and blocks it, keeping its cost; off the grid nothing
    // changes.
    void SelectAndBlock(Vector2 pos);
    // The selected node becomes unwalkable.
    void BlockCurrentNode();
    // Writes the panel's walkable flag, cost and type into the selected node. A cost that
    // is not a whole number of 0 or more applies nothing: false, and the panel says why.
    bool ApplyCurrentNode();
    Node* CurrentNode() const { return currentNode; }
    NodePanel& Panel() { return panel; }

    // ---- Other edits ----------------------------------------------------------------------
    void BeginStroke();
    void EndStroke();
    // True when some node changed.
    bool Paint(const MapBrush& brush, Vector2 at);
    std::optional<PlaceRef> PlaceAt(Vector2 p, float radius) const;
    bool MovePlace(PlaceRef place, Vector2 to);
    std::optional<PlaceRef> AddItem(ItemType kind, Vector2 at);
    bool RemoveItem(PlaceRef place);

    bool Undo();
    bool Redo();
    bool CanUndo() const { return history.CanUndo(); }
    bool CanRedo() const { return history.CanRedo(); }
    // The map differs from what was last loaded or saved.
    bool HasUnsavedChanges() const;
    // Counts every change to the map (edits, undo, redo), for views that redraw on change.
    int Revision() const { return revision; }

    // The checks of `tanks-sim maps` on the map as it stands.
    const MapReport& Validation();

    // ---- Saving ---------------------------------------------------------------------------
    // Logs "Save Grid" and writes the whole map (nodes, spawn points, items) to
    // SaveTarget(), whole or not at all.
    SaveResult SaveGrid();
    std::filesystem::path SaveTarget() const;

    int MapId() const { return arena->index; }
    bool IsNew() const { return isNew; }
    const Arena& GetArena() const { return *arena; }
    const ArenaMap& Map() const { return *arena->map; }
    const MapInfo& Places() const { return arena->info; }

private:
    MapSnapshot Capture() const;
    // Records `before` as an undo step when the map changed since it (outside a stroke).
    void Commit(const MapSnapshot& before);
    void ShowCurrentNode();
    // Restores the state `take` gives from the history (undo or redo).
    bool Step(std::optional<MapSnapshot> (EditHistory::*take)(MapSnapshot));

    std::unique_ptr<Arena> arena;
    bool isNew;
    Node* currentNode = nullptr;
    NodePanel panel;
    EditHistory history;
    std::optional<MapSnapshot> strokeStart;
    MapSnapshot saved;
    int revision = 0;
    int checkedRevision = -1;
    MapReport report;
};

}  // namespace tanks
