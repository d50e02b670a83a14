/*
 * Holds the live triggers, updates them, lets tanks touch them and gives out handles that go stale
 * once a trigger leaves. The list drives the frame's work, while the slots map handles to triggers
 * and own the items passed in by unique_ptr. The mutex guards list changes against GatherItems,
 * which the path worker calls.
 */
#include "arms/triggers/TriggerSystem.h"

#include <algorithm>

#include "agent/Tank.h"
#include "arms/pools/PoolManager.h"
#include "arms/triggers/Trigger.h"
#include "space/nav/PathManager.h"

namespace tanks {

TriggerSystem::TriggerSystem(PoolManager* poolManager) : pools(poolManager) {
    slots.reserve(RoomForTriggers);
    freeSlots.reserve(RoomForTriggers);
    triggers.reserve(RoomForTriggers);
}

TriggerSystem::~TriggerSystem() = default;

// Takes no ownership: on removal such a trigger goes back to the pool manager, or is merely made
// inactive without one.
void TriggerSystem::Register(Trigger& trigger) {
    std::lock_guard lock(listMutex);
    TakeSlot(trigger, nullptr);
    triggers.push_back(&trigger);
}

void TriggerSystem::Register(std::unique_ptr<Trigger> trigger) {
    if (trigger == nullptr)
        return;
    std::lock_guard lock(listMutex);
    // The reference is taken before the move, since the pointer is empty afterwards.
    Trigger& item = *trigger;
    TakeSlot(item, std::move(trigger));
    triggers.push_back(&item);
}

// Called with listMutex held and before the trigger enters the list, so the worker never meets a
// listed trigger without a handle. A freed slot is reused before a new one is added.
void TriggerSystem::TakeSlot(Trigger& trigger, std::unique_ptr<Trigger> owned) {
    std::int32_t slot = static_cast<std::int32_t>(slots.size());
    if (freeSlots.empty()) {
        slots.emplace_back();
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
    Slot& place = slots[static_cast<std::size_t>(slot)];
    place.trigger = &trigger;
    place.owned = std::move(owned);
    trigger.SetHandle({slot, place.generation});
}

// Updates come before touch tests, so a trigger marked during its update is still tried once in
// this frame and leaves at the next.
void TriggerSystem::UpdateGame(float deltaTime, const std::vector<Tank*>& entities) {
    UpdateTriggers(deltaTime);
    TryTriggers(entities);
}

void TriggerSystem::UpdateTriggers(float deltaTime) {
    std::size_t i = 0;
    while (i < triggers.size()) {
        if (triggers[i]->IsToBeRemoved()) {
            RemoveAt(i);  // the trigger moving into index i is examined next
        } else {
            triggers[i]->UpdateGame(deltaTime);
            ++i;
        }
    }
}

// Tanks are served in list order: when two touch the same item in one frame, the earlier one takes
// it and the later finds it inactive.
void TriggerSystem::TryTriggers(const std::vector<Tank*>& entities) {
    for (Tank* tank : entities) {
        if (tank == nullptr || !tank->IsAlive() || !tank->IsReadyForTriggerUpdate())
            continue;
        // By index: a trigger may register another one while it acts.
        for (std::size_t i = 0; i < triggers.size(); ++i)
            triggers[i]->Try(*tank);
    }
}

// The lock covers only the erase; disposal runs after it is released, so the worker is not kept
// waiting.
void TriggerSystem::RemoveAt(std::size_t index) {
    Trigger* trigger = triggers[index];
    {
        std::lock_guard lock(listMutex);
        triggers.erase(triggers.begin() + static_cast<std::ptrdiff_t>(index));
    }
    Dispose(*trigger);
}

// The trigger is out of the list, so the worker no longer sees it.
void TriggerSystem::Dispose(Trigger& trigger) {
    // Copied first, because the next line clears the handle that names the slot to free.
    const ItemHandle handle = trigger.Handle();
    trigger.SetHandle({});
    Slot& place = slots[static_cast<std::size_t>(handle.slot)];
    std::unique_ptr<Trigger> owned = std::move(place.owned);
    place.trigger = nullptr;
    // Makes old handles stale: one issued as slot 4, generation 7 no longer matches once the slot
    // is at 8, even after another trigger moves in.
    ++place.generation;
    freeSlots.push_back(handle.slot);
    if (owned != nullptr) {
        // The local owner destroys the trigger on return, when the slot no longer points to it.
        return;  // an item: freed here
    }
    if (pools != nullptr) {
        pools->RetrieveTrigger(trigger);
    } else {
        trigger.SetInactive();
    }
}

void TriggerSystem::Reset() {
    // Removes from the back, so no later entries have to shift.
    while (!triggers.empty())
        RemoveAt(triggers.size() - 1);
}

void TriggerSystem::Clear() {
    std::vector<Trigger*> all;
    {
        std::lock_guard lock(listMutex);
        // Swapping empties the shared list in one step under the lock; the triggers are then
        // disposed of from the local copy.
        all.swap(triggers);
    }
    for (Trigger* trigger : all)
        Dispose(*trigger);
}

bool TriggerSystem::IsRegistered(const Trigger* trigger) const {
    return std::find(triggers.begin(), triggers.end(), trigger) != triggers.end();
}

Trigger* TriggerSystem::Find(ItemHandle handle) const {
    if (!handle.IsSet() || static_cast<std::size_t>(handle.slot) >= slots.size()) {
        return nullptr;
    }
    const Slot& place = slots[static_cast<std::size_t>(handle.slot)];
    // A matching generation means the slot has not been released since the handle was issued.
    return place.generation == handle.generation ? place.trigger : nullptr;
}

void TriggerSystem::GatherItems(ItemType wanted, std::vector<ItemCandidate>& out) const {
    const TriggerKind kind =
        wanted == ItemType::Health ? TriggerKind::HealthGiver : TriggerKind::WeaponGiver;
    // Held for the whole scan, so no trigger can leave the list and be freed while it is read.
    // Matches are appended; what out already holds stays.
    std::lock_guard lock(listMutex);
    for (Trigger* trigger : triggers) {
        if (trigger->Kind() == kind && trigger->IsActive()) {
            out.push_back({trigger->GraphNodeIndex(), trigger->Handle()});
        }
    }
}

}  // namespace tanks
