/*
 * Maps identifiers to entities it does not own; an entry stays valid because the entity registers
 * when constructed and removes itself when destroyed.
 */
#include "entity/EntityManager.h"

namespace tanks {

EntityManager& EntityManager::Shared() {
    static EntityManager registry;
    return registry;
}

int EntityManager::Register(BaseGameEntity& entity) {
    const int id = nextValidId++;
    all[id] = &entity;
    return id;
}

void EntityManager::Remove(int id) {
    all.erase(id);
}

BaseGameEntity* EntityManager::Find(int id) const {
    auto it = all.find(id);
    return it == all.end() ? nullptr : it->second;
}

}  // namespace tanks
