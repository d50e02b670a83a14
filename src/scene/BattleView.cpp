/*
 * Answers the view's lookups that need a fallback, so readers get a usable result when something
 * in the world is absent.
 */
#include "scene/BattleView.h"

#include "agent/Tank.h"
#include "arms/triggers/TriggerSystem.h"
#include "platform/SceneObject.h"

namespace tanks {

const std::vector<Trigger*>& BattleView::Items() const {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<Trigger*> none;
    const TriggerSystem* items = world.GetTriggerSystem();
    return items != nullptr ? items->Triggers() : none;
}

const Tank* BattleView::Followed() const {
    const std::vector<Tank*>& tanks = world.Tanks();
    // A negative index such as -1 becomes a huge unsigned value, so the one size test below
    // rejects it too.
    const auto index = static_cast<std::size_t>(world.CameraBotIdx());
    return index < tanks.size() ? tanks[index] : nullptr;
}

Vector2 BattleView::CameraCentre() const {
    const SceneObject* camera = world.Camera();
    if (camera == nullptr) {
        const Tank* followed = Followed();
        return followed != nullptr ? followed->Pos() : Vector2::Zero();
    }
    const Vector2 held = camera->LocalPosition();
    return {held.x, held.y + World::CameraOffsetY};
}

}  // namespace tanks
