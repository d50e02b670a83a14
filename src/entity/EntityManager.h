#pragma once
// The registry of living entities: hands out identifiers (1, 2, 3, ... never reused) and
// finds an entity by its identifier. The game uses the one shared registry, which lives
// for the whole run, so identifiers keep growing across matches and scene loads; tests
// may make registries of their own. Frame thread only.
#include <cstddef>
#include <unordered_map>

namespace tanks {

class BaseGameEntity;

class EntityManager {
public:
    EntityManager() = default;
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;

    // The registry that every entity of the game enters.
    static EntityManager& Shared();

    // Takes the next identifier, records the entity under it and returns it.
    int Register(BaseGameEntity& entity);
    // Forgets the identifier (an unknown one is ignored); it is never handed out again.
    void Remove(int id);
    // The living entity with that identifier, or null.
    BaseGameEntity* Find(int id) const;

    std::size_t Count() const { return all.size(); }
    // The identifier the next entity will get.
    int NextValidId() const { return nextValidId; }

private:
    int nextValidId = 1;
    std::unordered_map<int, BaseGameEntity*> all;
};

}  // namespace tanks
