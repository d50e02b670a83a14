#pragma once
// A trigger: an entity with a region on the map that does something to every tank that
// touches it (Try). Items (health, weapons) respawn; gunshot notifications expire.
//
// Threads: the path worker reads, through TriggerSystem::GatherItems, a trigger's Kind()
// (fixed at construction), IsActive() (atomic) and GraphNodeIndex() (atomic; set before
// the trigger is registered). Everything else is frame-thread only.
//
// Holding a trigger beyond the frame (a path result, an item goal). Item triggers are
// owned by their TriggerSystem and are never freed while it lives: when a match ends they
// are retired (hidden, inactive, marked to be removed, their scene object taken out of the
// scene) and kept until the trigger system is destroyed. So a Trigger* obtained from an
// item search stays safe to read for the whole battle, and its holder checks whether it
// still stands for an item of the map with
//     trigger->IsRetired()                    // true: gone from the match, do not use
// or  triggerSystem.IsRegistered(trigger)     // the same test through the list.
// A trigger that is not retired may still be inactive (picked up, respawning): check
// IsActive() for that. Sound notifications belong to the pool manager and are never
// handed out by searches.
#include <atomic>
#include <memory>

#include "entity/BaseGameEntity.h"
#include "arms/triggers/TriggerRegion.h"
#include "platform/Vector2.h"

namespace tanks {

class SceneObject;
class Tank;

// The exact kind of a trigger, as the item search tells them apart.
enum class TriggerKind { HealthGiver, WeaponGiver, SoundNotify, Other };

class Trigger : public BaseGameEntity {
public:
    // Removes the trigger's scene object from the scene (destroying it).
    ~Trigger() override;

    TriggerKind Kind() const { return kind_; }

    // What the trigger does to a tank; nothing by default.
    virtual void Try(Tank& tank);

    // Not to be removed, active, no grid node. Every kind's own setup starts with this.
    void Setup();

    // Active triggers are shown and can be taken; inactive ones are hidden.
    void SetActive();
    void SetInactive();
    bool IsActive() const { return isActive_.load(std::memory_order_acquire); }

    // The region's test; false without a region.
    bool IsTouchingTrigger(Vector2 entityPos, float entityRadius) const;
    // Each replaces any previous region.
    void AddCircularTriggerRegion(Vector2 center, float radius);
    void AddRectangularTriggerRegion(Vector2 topLeft, Vector2 bottomRight);
    const TriggerRegion* Region() const { return region_.get(); }

    // The identifier of the grid node under the trigger, -1 when not set.
    int GraphNodeIndex() const { return graphNodeIndex_.load(std::memory_order_acquire); }
    void SetGraphNodeIndex(int index) { graphNodeIndex_.store(index, std::memory_order_release); }

    // The trigger system removes a trigger marked so at its next update.
    bool IsToBeRemoved() const { return isToBeRemoved_; }
    void SetToBeRemoved(bool value) { isToBeRemoved_ = value; }

    // True once the match this item belonged to has ended (see the header comment).
    bool IsRetired() const { return retired_.load(std::memory_order_acquire); }
    // Used by TriggerSystem: hides the trigger, marks it removed and takes its scene
    // object out of the scene; the trigger keeps the object so it stays readable.
    void Retire();

protected:
    // `transform` is the trigger's scene object, a child placed in the scene (see
    // TriggerFactory); the trigger removes it from the scene when destroyed.
    Trigger(SceneObject& transform, TriggerKind kind);

private:
    std::unique_ptr<TriggerRegion> region_;
    std::atomic<bool> isActive_{false};
    std::atomic<int> graphNodeIndex_{-1};
    bool isToBeRemoved_ = false;
    std::atomic<bool> retired_{false};
    const TriggerKind kind_;
    std::unique_ptr<SceneObject> detachedObject_;  // the scene object once retired
};

}  // namespace tanks
