#pragma once
// All triggers of the match: updates them each frame and lets each living tank try them
// at its trigger tests (every 0.125 s).
//
// Ownership: items (health and weapon givers) are handed over with Register(unique_ptr)
// and owned here; pooled triggers (gunshot notifications) are registered by reference and
// go back to the pool manager when removed. Items of an ended match are retired, not
// freed, so that pointers held by path results stay safe (see Trigger.h).
//
// Threads: the frame thread changes the list (Register, removals, Reset, Clear) under
// `listMutex`; the path worker reads it through GatherItems (the ItemSource of the path
// manager) under the same lock. Everything else is frame-thread only.
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "space/nav/ItemSource.h"

namespace tanks {

class Tank;
class Trigger;

class TriggerSystem : public ItemSource {
public:
    TriggerSystem();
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
    // pool manager, items are retired. Used when the next match of a series begins.
    void Reset();
    // Empties the list; items are retired and pooled triggers go back to the pool.
    void Clear();

    // Whether the trigger is in the list now (frame thread).
    bool IsRegistered(const Trigger* trigger) const;

    // ItemSource, for the path worker: the active items a search for `wanted` may choose,
    // in list order (health givers for Health, weapon givers for any weapon).
    void GatherItems(ItemType wanted, std::vector<ItemCandidate>& out) const override;

private:
    // Removes what is marked to be removed (examining the trigger that moves into its
    // place next), updates the others.
    void UpdateTriggers(float deltaTime);
    // Every living tank whose trigger test is due tries every trigger in list order.
    void TryTriggers(const std::vector<Tank*>& entities);
    // Takes the trigger at index out of the list and disposes of it (pool or retirement).
    void RemoveAt(std::size_t index);
    void Dispose(Trigger& trigger);

    mutable std::mutex listMutex;
    std::vector<Trigger*> triggers;
    std::vector<std::unique_ptr<Trigger>> owned;    // items in the list
    std::vector<std::unique_ptr<Trigger>> retired;  // items of ended matches, kept alive
};

}  // namespace tanks
