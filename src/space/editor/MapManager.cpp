/*
 * Holds one open map and routes edits through a common pattern: capture a snapshot, change the
 * arena, then Commit the earlier snapshot. Commit records an undo step only when something
 * differs. Between BeginStroke and EndStroke it records nothing, so a whole drag becomes one step.
 * The revision number rises with changes and tells Validation when its stored report is out of
 * date.
 */
#include "space/editor/MapManager.h"

#include "platform/Log.h"
#include "space/editor/GridPick.h"
#include "space/editor/MapSaveTarget.h"
#include "space/map/MapError.h"
#include "space/map/SaveLoad.h"

namespace tanks {

std::unique_ptr<MapManager> MapManager::Open(int mapId, bool isNew, std::string* error) {
    try {
        std::unique_ptr<Arena> arena = isNew ? Arena::Build(mapId) : Arena::Load(mapId);
        return std::make_unique<MapManager>(std::move(arena), isNew);
    } catch (const MapError& e) {
        if (error != nullptr)
            *error = e.what();
        return nullptr;
    }
}

MapManager::MapManager(std::unique_ptr<Arena> loaded, bool fresh)
    : arena(std::move(loaded)), isNew(fresh) {
    // Done before the first snapshot, so whatever this fills in does not count as an unsaved
    // change.
    MapPlaces::CompleteSpawns(arena->info);
    saved = Capture();
}

MapSnapshot MapManager::Capture() const {
    return MapSnapshot::Capture(*arena->map, arena->info);
}

void MapManager::Commit(const MapSnapshot& before) {
    if (strokeStart)
        return;  // the stroke is one step, recorded when it ends
    // An edit without effect must stop here, since Record would clear the redo stack.
    if (Capture() == before)
        return;
    history.Record(before);
    ++revision;
}

void MapManager::ShowCurrentNode() {
    panel = currentNode != nullptr ? NodePanel::Showing(*currentNode) : NodePanel();
}

void MapManager::SelectNode(Vector2 pos) {
    currentNode = NodeUnder(*arena->map, pos);
    ShowCurrentNode();
}

void MapManager::SelectAndBlock(Vector2 pos) {
    SelectNode(pos);
    BlockCurrentNode();
}

void MapManager::BlockCurrentNode() {
    if (currentNode == nullptr)
        return;
    const MapSnapshot before = Capture();
    currentNode->walkable = false;
    // Only this field is updated, so a cost typed but not yet applied stays in the panel.
    panel.walkable = false;
    Commit(before);
}

bool MapManager::ApplyCurrentNode() {
    if (currentNode == nullptr)
        return false;
    std::string why;
    // Parsed before anything is written, so a bad cost leaves the node untouched.
    const std::optional<int> cost = ParseCost(panel.costText, &why);
    const auto typeCount = static_cast<int>(NodeTypeNames().size());
    if (!cost) {
        panel.costError = why;  // nothing applied: not the walkable flag either
        return false;
    }
    panel.costError.clear();
    const MapSnapshot before = Capture();
    currentNode->walkable = panel.walkable;
    currentNode->cost = *cost;
    // An index outside the list of type names keeps the node's present type.
    if (panel.typeIndex >= 0 && panel.typeIndex < typeCount)
        currentNode->type = static_cast<NodeType>(panel.typeIndex);
    Commit(before);
    ShowCurrentNode();
    return true;
}

void MapManager::BeginStroke() {
    // A second call during a stroke keeps the first snapshot, so the undo step still reaches back
    // to the real start.
    if (!strokeStart)
        strokeStart = Capture();
}

void MapManager::EndStroke() {
    if (!strokeStart)
        return;
    const MapSnapshot before = std::move(*strokeStart);
    // Cleared before Commit, which returns at once while a stroke is open and would lose the step.
    strokeStart.reset();
    Commit(before);
    ShowCurrentNode();
}

bool MapManager::Paint(const MapBrush& brush, Vector2 at) {
    const MapSnapshot before = Capture();
    const bool changed = brush.Paint(*arena->map, at);
    Commit(before);
    // During a stroke Commit returns before raising the revision, so it is raised here; outside
    // one, Commit has already done it.
    if (changed && strokeStart)
        ++revision;  // the view shows a stroke as it goes
    return changed;
}

std::optional<PlaceRef> MapManager::PlaceAt(Vector2 p, float radius) const {
    return MapPlaces::At(arena->info, p, radius);
}

bool MapManager::MovePlace(PlaceRef place, Vector2 to) {
    const MapSnapshot before = Capture();
    const bool moved = MapPlaces::Move(arena->info, place, to);
    Commit(before);
    if (moved && strokeStart)
        ++revision;
    return moved;
}

std::optional<PlaceRef> MapManager::AddItem(ItemType kind, Vector2 at) {
    const MapSnapshot before = Capture();
    std::optional<PlaceRef> added = MapPlaces::AddItem(arena->info, kind, at);
    Commit(before);
    return added;
}

bool MapManager::RemoveItem(PlaceRef place) {
    const MapSnapshot before = Capture();
    const bool removed = MapPlaces::RemoveItem(arena->info, place);
    Commit(before);
    return removed;
}

bool MapManager::Undo() {
    return Step(&EditHistory::Undo);
}

bool MapManager::Redo() {
    return Step(&EditHistory::Redo);
}

bool MapManager::Step(std::optional<MapSnapshot> (EditHistory::*take)(MapSnapshot)) {
    // Closes an open stroke first, so that Undo takes back the stroke itself. If the stroke
    // changed the map, recording it also empties the redo stack, and a Redo then finds nothing.
    EndStroke();
    std::optional<MapSnapshot> state = (history.*take)(Capture());
    if (!state)
        return false;
    state->Restore(*arena->map, arena->info);
    ++revision;
    // The selection is kept across the restore, so Restore must leave the Node objects in place
    // for this pointer to stay valid.
    ShowCurrentNode();
    return true;
}

bool MapManager::HasUnsavedChanges() const {
    // Compares contents rather than counting edits, so undoing back to the saved state counts as
    // unchanged.
    return Capture() != saved;
}

const MapReport& MapManager::Validation() {
    // The check runs again only after the revision has moved; repeated calls in between return the
    // stored report.
    if (checkedRevision != revision) {
        report = MapCheck::Check(*arena);
        checkedRevision = revision;
    }
    return report;
}

std::filesystem::path MapManager::SaveTarget() const {
    return MapSaveTarget::For(arena->index, arena->info.file);
}

SaveResult MapManager::SaveGrid() {
    Log::Debug("Save Grid");
    SaveResult result;
    result.file = SaveTarget();
    if (result.file.empty()) {
        result.message =
            "Nowhere to save: the map's folder cannot be written and there is "
            "no user data folder (set XDG_DATA_HOME or HOME).";
        return result;
    }
    std::string error;
    result.ok = SaveLoad::SaveMapTo(result.file, arena->map->GetNodes(), arena->info, &error);
    // A failed save leaves `saved` and the map's file path alone, so the edits still count as
    // unsaved.
    if (!result.ok) {
        result.message = "Not saved: " + error;
        return result;
    }
    // Set before the capture below, so that the saved snapshot is taken from the info as it stands
    // after the save.
    arena->info.file = result.file.string();
    saved = Capture();
    result.message = "Saved map " + std::to_string(arena->index) + " to " + result.file.string();
    return result;
}

}  // namespace tanks
