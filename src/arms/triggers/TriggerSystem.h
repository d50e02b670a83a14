#pragma once
// All triggers of the match: updates them each frame and lets each living tank try them
// at its trigger tests (every 0.125 s).
//
// Ownership: items (health and weapon givers) are handed over with Register(unique_ptr)
// and owned here; pooled triggers (gunshot notifications) are registered by reference and
// go back to the pool manager when removed. Items taken out of the list (at the next
// match, or when marked to be removed) are freed at once.
//
// Handles: every registered trigger sits in a slot and is named by its slot and the
// slot's generation (Trigger::Handle, an ItemHandle). Emptying a slot moves its generation
// on, so a handle held by a path result or an item goal after its trigger left finds
// nothing (Find gives null); freed slots are taken again by later triggers, so the slot
// table stays as large as the most triggers registered at once.
//
// Threads: the frame thread changes the list (Register, removals, Reset, Clear) under
// `listMutex`; the path worker reads it through GatherItems (the ItemSource of the path
// manager) under the same lock. Everything else, Find included, is frame-thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "space/nav/ItemSource.h"

namespace tanks {

class PathManager;
class PoolManager;
class Tank;
class Trigger;

class TriggerSystem : public ItemSource {
public:
    // Pooled triggers leaving the list go back to `pools` (not owned; null: they are only
    // made inactive).
    explicit TriggerSystem(PoolManager* pools = nullptr);
    ~TriggerSystem() override;
    TriggerSystem(const TriggerSystem&) = delete;
    TriggerSystem& operator=(const TriggerSystem&) = delete;

    // The registered triggers in order of registration (frame thread).
    const std::vector<Trigger*>& Triggers() const { return triggers; }

    // Appends a trigger that someone else owns (a pooled sound notification).
    void Register(Trigger& trigger);
    // Appends an item and takes it over.
    void Register(std::unique_ptr<Trigger> trigger);

    // Once per frame, after the tanks and the camera: UpdateTriggers, then TryTriggers.
    void UpdateGame(float deltaTime, const std::vector<Tank*>& entities);

    // Empties the list from the last to the first: sound notifications go back to the
    // pool manager, items are freed. Used when the next match of a series begins.
    void Reset();
    // Empties the list; items are freed and pooled triggers go back to the pool.
    void Clear();

    // Whether the trigger is in the list now (frame thread).
    bool IsRegistered(const Trigger* trigger) const;
    // The registered trigger that `handle` names, or null when it has left the list (an
    // item of an ended match) or the handle is unset. Frame thread.
    Trigger* Find(ItemHandle handle) const;

    // ItemSource, for the path worker: the active items a search for `wanted` may choose,
    // in list order (health givers for Health, weapon givers for any weapon).
    void GatherItems(ItemType wanted, std::vector<ItemCandidate>& out) const override;

private:
    // One place of the slot table: the trigger in it (null while free) and, for an item,
    // ownership of it.
    struct Slot {
        Trigger* trigger = nullptr;
        std::unique_ptr<Trigger> owned;
        std::uint32_t generation = 0;
    };

    // Puts the trigger into a free slot (or a new one) and gives it its handle; under
    // the list lock.
    void TakeSlot(Trigger& trigger, std::unique_ptr<Trigger> owned);
    // Removes what is marked to be removed (examining the trigger that moves into its
    // place next), updates the others.
    void UpdateTriggers(float deltaTime);
    // Every living tank whose trigger test is due tries every trigger in list order.
    void TryTriggers(const std::vector<Tank*>& entities);
    // Takes the trigger at index out of the list and disposes of it.
    void RemoveAt(std::size_t index);
    // Empties the trigger's slot: an item is freed, a pooled trigger goes back to the pool.
    void Dispose(Trigger& trigger);

    PoolManager* const pools;
    mutable std::mutex listMutex;
    std::vector<Trigger*> triggers;
    // Items and gunshot notifications a battle has at once without the lists growing.
    static constexpr std::size_t RoomForTriggers = 512;
    std::vector<Slot> slots;
    std::vector<std::int32_t> freeSlots;  // emptied slots, the last emptied taken first
};

}  // namespace tanks
