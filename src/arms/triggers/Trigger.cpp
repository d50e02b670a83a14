/*
 * Keeps the state common to triggers: the active flag, the grid node, the removal mark and the
 * region that touch tests are passed on to. Setup resets the first three but leaves the region
 * alone, so derived setups call it first and then set their own node and region.
 */
#include "arms/triggers/Trigger.h"

#include "arms/triggers/TriggerRegionCircle.h"
#include "arms/triggers/TriggerRegionRectangle.h"
#include "platform/SceneObject.h"

namespace tanks {

Trigger::Trigger(SceneObject& transform, TriggerKind triggerKind)
    : BaseGameEntity(transform), kind(triggerKind) {}

Trigger::~Trigger() {
    // The scene object is taken out of the scene and destroyed with the trigger.
    std::unique_ptr<SceneObject> detached;
    if (SceneObject* parent = Transform().Parent())
        detached = parent->DetachChild(&Transform());
}

void Trigger::Try(Tank& /*tank*/) {}

void Trigger::Setup() {
    isToBeRemoved = false;
    isActive.store(true, std::memory_order_release);
    // Clears the node, so a derived setup has to set its own index after this call.
    SetGraphNodeIndex(-1);
}

void Trigger::SetActive() {
    isActive.store(true, std::memory_order_release);
    Activate();
}

void Trigger::SetInactive() {
    isActive.store(false, std::memory_order_release);
    Deactivate();
}

bool Trigger::IsTouchingTrigger(Vector2 entityPos, float entityRadius) const {
    return region != nullptr && region->IsTouch(entityPos, entityRadius);
}

void Trigger::AddCircularTriggerRegion(Vector2 center, float radius) {
    // The cast also gives null when there is no region yet, so the first call falls through and
    // allocates one.
    if (auto* circle = dynamic_cast<TriggerRegionCircle*>(region.get())) {
        circle->Set(center, radius);
        return;
    }
    region = std::make_unique<TriggerRegionCircle>(center, radius);
}

void Trigger::AddRectangularTriggerRegion(Vector2 topLeft, Vector2 bottomRight) {
    region = std::make_unique<TriggerRegionRectangle>(topLeft, bottomRight);
}

}  // namespace tanks
