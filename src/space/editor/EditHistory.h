#pragma once
// The undo and redo stacks of the editing tool: the map as it was before each edit.
//
//   history.Record(before);                  // after an edit changed the map
//   if (auto s = history.Undo(current)) ...  // restore *s; `current` goes on the redo stack
#include <optional>
#include <vector>

#include "space/editor/MapSnapshot.h"

namespace tanks {

class EditHistory {
public:
    // An edit was made; `before` is the map as it was. Clears what could be redone.
    void Record(MapSnapshot before);
    // The map to go back to, if any; `current` becomes redoable.
    std::optional<MapSnapshot> Undo(MapSnapshot current);
    // The map to go forward to, if any; `current` becomes undoable.
    std::optional<MapSnapshot> Redo(MapSnapshot current);

    bool CanUndo() const { return !undo.empty(); }
    bool CanRedo() const { return !redo.empty(); }

private:
    // The top of `from`, putting `current` on `to`.
    static std::optional<MapSnapshot> Move(std::vector<MapSnapshot>& from,
                                           std::vector<MapSnapshot>& to, MapSnapshot current);

    std::vector<MapSnapshot> undo;
    std::vector<MapSnapshot> redo;
};

}  // namespace tanks
