#pragma once
// A trigger: an entity with a region on the map that does something to every tank that
// touches it (Try). Items (health, weapons) respawn; gunshot notifications expire.
//
// Threads: the path worker reads, through TriggerSystem::GatherItems and under its lock,
// a trigger's Kind() (fixed at construction), IsActive() (atomic), GraphNodeIndex()
// (atomic; set before the trigger is registered) and Handle() (set by the trigger system
// before the trigger enters its list). Everything else is frame-thread only.
//
// Holding on to a trigger beyond the frame (a path result, an item goal): hold its
// Handle() and look it up in the trigger system each time (TriggerSystem::Find), never the
// pointer. When a match ends the trigger system frees its items at once; a handle of a
// freed item finds nothing. A trigger found may still be inactive (picked up,
// respawning): check IsActive() for that.
#include <atomic>
#include <memory>

#include "arms/triggers/TriggerRegion.h"
#include "entity/BaseGameEntity.h"
#include "platform/Vector2.h"
#include "space/nav/ItemSource.h"

namespace tanks {

class SceneObject;
class Tank;

// The exact kind of a trigger, as the item search tells them apart.
enum class TriggerKind { HealthGiver, WeaponGiver, SoundNotify, Other };

class Trigger : public BaseGameEntity {
public:
    // Removes the trigger's scene object from the scene (destroying it).
    ~Trigger() override;

    TriggerKind Kind() const { return kind; }

    // What the trigger does to a tank; nothing by default.
    virtual void Try(Tank& tank);

    // Not to be removed, active, no grid node. Every kind's own setup starts with this.
    void Setup();

    // Active triggers are shown and can be taken; inactive ones are hidden.
    void SetActive();
    void SetInactive();
    bool IsActive() const { return isActive.load(std::memory_order_acquire); }

    // The region's test; false without a region.
    bool IsTouchingTrigger(Vector2 entityPos, float entityRadius) const;
    // Each replaces any previous region (a circle already there is reused).
    void AddCircularTriggerRegion(Vector2 center, float radius);
    void AddRectangularTriggerRegion(Vector2 topLeft, Vector2 bottomRight);
    const TriggerRegion* Region() const { return region.get(); }

    // The identifier of the grid node under the trigger, -1 when not set.
    int GraphNodeIndex() const { return graphNodeIndex.load(std::memory_order_acquire); }
    void SetGraphNodeIndex(int index) { graphNodeIndex.store(index, std::memory_order_release); }

    // The trigger system removes a trigger marked so at its next update.
    bool IsToBeRemoved() const { return isToBeRemoved; }
    void SetToBeRemoved(bool value) { isToBeRemoved = value; }

    // The trigger's name in its trigger system while registered there, else unset.
    ItemHandle Handle() const { return handle; }
    // Used by TriggerSystem as the trigger enters and leaves its list.
    void SetHandle(ItemHandle value) { handle = value; }

protected:
    // `transform` is the trigger's scene object, a child placed in the scene (see
    // TriggerFactory); the trigger removes it from the scene when destroyed.
    Trigger(SceneObject& transform, TriggerKind kind);

private:
    std::unique_ptr<TriggerRegion> region;
    std::atomic<bool> isActive{false};
    std::atomic<int> graphNodeIndex{-1};
    bool isToBeRemoved = false;
    ItemHandle handle;
    const TriggerKind kind;
};

}  // namespace tanks
