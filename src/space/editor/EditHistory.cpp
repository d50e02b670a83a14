/*
 * Moves whole map snapshots between an undo and a redo stack, with one shared routine serving both
 * directions.
 */
#include "space/editor/EditHistory.h"

namespace tanks {

void EditHistory::Record(MapSnapshot before) {
    undo.push_back(std::move(before));
    redo.clear();
}

std::optional<MapSnapshot> EditHistory::Undo(MapSnapshot current) {
    return Move(undo, redo, std::move(current));
}

std::optional<MapSnapshot> EditHistory::Redo(MapSnapshot current) {
    return Move(redo, undo, std::move(current));
}

std::optional<MapSnapshot> EditHistory::Move(std::vector<MapSnapshot>& from,
                                             std::vector<MapSnapshot>& to, MapSnapshot current) {
    // With nothing to take, `current` is dropped and both stacks stay as they were, so a failed
    // undo adds nothing to redo.
    if (from.empty())
        return std::nullopt;
    MapSnapshot state = std::move(from.back());
    from.pop_back();
    to.push_back(std::move(current));
    return state;
}

}  // namespace tanks
