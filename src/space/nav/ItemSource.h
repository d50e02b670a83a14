#pragma once
// How the path worker reads the items of the map for a nearest-item search.
//
// For the trigger system (arms/triggers): implement `ItemSource` and hand it to the
// `PathManager` (PathManager::SetItemSource). `GatherItems` is called on the PATH WORKER
// THREAD while the frame thread keeps changing the trigger list (sound triggers added and
// removed, items taken and respawning), so an implementation must:
//   - hold the same lock that guards additions to and removals from the trigger list
//     (or read a snapshot the frame thread published) while it walks the list;
//   - read each trigger's active flag as a value safe to share between threads
//     (std::atomic<bool>), and its GraphNodeIndex (fixed once the item is set up);
//   - append, in list order, every trigger that exists and is active and whose kind is
//     exactly TriggerHealthGiver when `wanted` is ItemType::Health, or exactly
//     TriggerWeaponGiver for any other `wanted` (whatever weapon it gives);
//   - not allocate per call beyond growing `out` (the worker reuses it).
// The worker does the rest: the Dijkstra search over the candidates' nodes, and the
// choice of the first candidate in list order that stands on the node found.
#include <vector>

#include "vocabulary/Config.h"

namespace tanks {

class Trigger;

// One item the search may go for: the node it stands on and the trigger itself.
struct ItemCandidate {
    int graphNodeIndex = -1;  // [Limit: a node id of the map's grid]
    Trigger* trigger = nullptr;
};

class ItemSource {
public:
    virtual ~ItemSource() = default;
    // Appends the active items that a search for `wanted` may choose, in list order.
    virtual void GatherItems(ItemType wanted, std::vector<ItemCandidate>& out) const = 0;
};

}  // namespace tanks
