#include "arms/triggers/Trigger.h"

#include "arms/triggers/TriggerRegionCircle.h"
#include "arms/triggers/TriggerRegionRectangle.h"
#include "platform/SceneObject.h"

namespace tanks {

Trigger::Trigger(SceneObject& transform, TriggerKind kind)
    : BaseGameEntity(transform), kind_(kind) {}

Trigger::~Trigger() {
    // The scene object is taken out of the scene and destroyed with the trigger.
    std::unique_ptr<SceneObject> detached;
    if (SceneObject* parent = Transform().Parent())
        detached = parent->DetachChild(&Transform());
}

void Trigger::Try(Tank& /*tank*/) {}

void Trigger::Setup() {
    isToBeRemoved_ = false;
    isActive_.store(true, std::memory_order_release);
    SetGraphNodeIndex(-1);
}

void Trigger::SetActive() {
    isActive_.store(true, std::memory_order_release);
    Activate();
}

void Trigger::SetInactive() {
    isActive_.store(false, std::memory_order_release);
    Deactivate();
}

bool Trigger::IsTouchingTrigger(Vector2 entityPos, float entityRadius) const {
    return region_ != nullptr && region_->IsTouch(entityPos, entityRadius);
}

void Trigger::AddCircularTriggerRegion(Vector2 center, float radius) {
    if (auto* circle = dynamic_cast<TriggerRegionCircle*>(region_.get())) {
        circle->Set(center, radius);
        return;
    }
    region_ = std::make_unique<TriggerRegionCircle>(center, radius);
}

void Trigger::AddRectangularTriggerRegion(Vector2 topLeft, Vector2 bottomRight) {
    region_ = std::make_unique<TriggerRegionRectangle>(topLeft, bottomRight);
}

}  // namespace tanks
