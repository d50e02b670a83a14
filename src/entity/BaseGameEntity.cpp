/*
 * Ties an entity's lifetime to its entry in a registry, and passes position, scale and activity
 * straight through to the scene object, so no second copy of them can go stale here.
 */
#include "entity/BaseGameEntity.h"

#include <algorithm>

#include "entity/EntityManager.h"
#include "platform/SceneObject.h"

namespace tanks {

BaseGameEntity::BaseGameEntity(SceneObject& transform)
    : BaseGameEntity(transform, EntityManager::Shared()) {}

// Runs before any derived part exists, so Register may store the address but must not call virtual
// methods on it.
BaseGameEntity::BaseGameEntity(SceneObject& transform, EntityManager& entityRegistry)
    : mTransform(transform), registry(entityRegistry), id(entityRegistry.Register(*this)) {}

BaseGameEntity::~BaseGameEntity() {
    registry.Remove(id);
}

BaseGameEntity* BaseGameEntity::FromId(int id) {
    return EntityManager::Shared().Find(id);
}

Vector2 BaseGameEntity::Pos() const {
    return mTransform.WorldPosition();
}

void BaseGameEntity::SetPos(Vector2 pos) {
    mTransform.SetWorldPosition(pos);
    // World z = parent's z + local z * parent's z scale; bring it to 0.
    if (const SceneObject* parent = mTransform.Parent()) {
        const float parentZ = parent->WorldZ();
        const float parentScaleZ = parent->LocalScaleZ();
        // Solves parentZ + localZ * parentScaleZ = 0: parent z 6 and scale 2 give -3. With scale 0
        // the local z has no effect, and the division is avoided.
        mTransform.SetLocalZ(parentScaleZ != 0.0f ? -parentZ / parentScaleZ : 0.0f);
    } else {
        mTransform.SetLocalZ(0.0f);
    }
}

Vector2 BaseGameEntity::Scale() const {
    return mTransform.LocalScale();
}

void BaseGameEntity::SetScale(Vector2 scale) {
    // Replaces any radius set earlier, so a custom one must be set afterwards; scale (2, 3) gives
    // 1.5.
    bRadius = std::max(scale.x, scale.y) * 0.5f;
    mTransform.SetLocalScale(scale);
    mTransform.SetLocalScaleZ(scale.x == scale.y ? scale.x : 1.0f);
}

void BaseGameEntity::Activate() {
    mTransform.SetActive(true);
}

void BaseGameEntity::Deactivate() {
    mTransform.SetActive(false);
}

bool BaseGameEntity::IsActivated() const {
    return mTransform.ActiveInHierarchy();
}

void BaseGameEntity::UpdateGame(float /*deltaTime*/) {}

bool BaseGameEntity::HandleMessage(const Telegram& /*msg*/) {
    return false;
}

}  // namespace tanks
