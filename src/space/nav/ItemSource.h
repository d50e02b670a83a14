#pragma once
// How the path worker reads the items of the map for a nearest-item search, and how an
// item search names the item it found.
//
// An item is named by an `ItemHandle`: the slot its owner keeps it in and the generation
// of that slot. The owner (the trigger system) moves a slot's generation on whenever the
// slot is emptied, so a handle taken before an item was freed never names what takes its
// slot later. The worker hands the handle back with the path; the frame thread looks it up
// in the owner when it receives the answer, and a handle that no longer names an item
// means the item is gone (its match has ended).
//
// For the trigger system (arms/triggers): implement `ItemSource` and hand it to the
// `PathManager` (PathManager::SetItemSource). `GatherItems` is called on the PATH WORKER
// THREAD while the frame thread keeps changing the trigger list (sound triggers added and
// removed, items taken and respawning, the items of an ended match freed), so an
// implementation must:
//   - hold the same lock that guards additions to and removals from the trigger list
//     (or read a snapshot the frame thread published) while it walks the list;
//   - read each trigger's active flag as a value safe to share between threads
//     (std::atomic<bool>), its GraphNodeIndex (fixed once the item is set up) and its
//     handle (fixed while it is in the list);
//   - append, in list order, every trigger that exists and is active and whose kind is
//     exactly TriggerHealthGiver when `wanted` is ItemType::Health, or exactly
//     TriggerWeaponGiver for any other `wanted` (whatever weapon it gives);
//   - not allocate per call beyond growing `out` (the worker reuses it).
// The worker does the rest: the Dijkstra search over the candidates' nodes, and the
// choice of the first candidate in list order that stands on the node found.
#include <cstdint>
#include <vector>

#include "vocabulary/Config.h"

namespace tanks {

// Names one item of an item source; the default handle names none.
struct ItemHandle {
    std::int32_t slot = -1;        // [Limit: -1 for none, else a slot of the item source]
    std::uint32_t generation = 0;  // of the slot when the item entered it

    bool IsSet() const { return slot >= 0; }
    friend bool operator==(const ItemHandle&, const ItemHandle&) = default;
};

// One item the search may go for: the node it stands on and its handle.
struct ItemCandidate {
    int graphNodeIndex = -1;  // [Limit: a node id of the map's grid]
    ItemHandle item;
};

class ItemSource {
public:
    virtual ~ItemSource() = default;
    // Appends the active items that a search for `wanted` may choose, in list order.
    virtual void GatherItems(ItemType wanted, std::vector<ItemCandidate>& out) const = 0;
};

}  // namespace tanks
