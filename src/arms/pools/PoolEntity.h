#pragma once
// A pool of scene components (projectiles and weapons): clearing it destroys the scene
// object of every component it made, handed out or idle.
#include <memory>
#include <vector>

#include "arms/pools/Pool.h"
#include "platform/SceneObject.h"

namespace tanks {

// Takes a scene object out of the scene tree and destroys it with its subtree.
void DestroySceneObject(SceneObject& object);

template <class T>
class PoolEntity : public Pool<T> {
public:
    void Clear() override {
        std::vector<SceneObject*> objects;
        for (auto& made : this->owned)
            objects.push_back(&made->Object());
        Pool<T>::Clear();
        this->owned.clear();  // the components go before the objects they use
        for (SceneObject* object : objects)
            DestroySceneObject(*object);
    }
};

}  // namespace tanks
