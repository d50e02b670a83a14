#include "arms/pools/PoolEntity.h"

namespace tanks {

void DestroySceneObject(SceneObject& object) {
    if (SceneObject* parent = object.Parent())
        parent->DetachChild(&object);  // the detached subtree is destroyed here
}

}  // namespace tanks
