#pragma once
// The base of every entity of the battle's logic (tanks, projectiles, item triggers): an
// identifier unique within the run, a bounding radius and the scene object that carries
// its position. Entities enter the registry when created and leave it when destroyed;
// deactivating one does not remove it. The world calls UpdateGame; telegrams arrive
// through HandleMessage.
//
// Units: world units on the map plane (z is ignored when read and 0 when written).
#include "platform/Vector2.h"

namespace tanks {

class SceneObject;
class EntityManager;
struct Telegram;

class BaseGameEntity {
public:
    // `transform` is the entity's own scene object; the scene owns it and it must outlive
    // the entity. The entity takes the next identifier of `registry`.
    explicit BaseGameEntity(SceneObject& transform);
    BaseGameEntity(SceneObject& transform, EntityManager& registry);
    virtual ~BaseGameEntity();
    BaseGameEntity(const BaseGameEntity&) = delete;
    BaseGameEntity& operator=(const BaseGameEntity&) = delete;

    // The living entity of the game with that identifier, or null.
    static BaseGameEntity* FromId(int id);

    int ID() const { return id; }

    // [Units: world units] [Limit: >= 0]
    float BRadius() const { return bRadius; }
    void SetBRadius(float radius) { bRadius = radius; }

    SceneObject& Transform() const { return mTransform; }
    // x and y of the scene object's world position.
    Vector2 Pos() const;
    // Places the scene object at (pos.x, pos.y, 0).
    void SetPos(Vector2 pos);
    // x and y of the scene object's local scale.
    Vector2 Scale() const;
    // BRadius becomes half the larger component; the local scale becomes (x, x, x) when
    // both are equal, else (x, y, 1).
    void SetScale(Vector2 scale);
    void SetScale(float val) { SetScale(Vector2{val, val}); }

    // Shows or hides the scene object; an inactive one is not drawn.
    void Activate();
    void Deactivate();
    // Whether the scene object is active in the scene hierarchy.
    bool IsActivated() const;

    // Called by the world once per frame. Does nothing by default.
    virtual void UpdateGame(float deltaTime);
    // A telegram for this entity; true when handled. Handles nothing by default.
    virtual bool HandleMessage(const Telegram& msg);

private:
    SceneObject& mTransform;
    EntityManager& registry;
    int id = 0;
    float bRadius = 0.0f;
};

}  // namespace tanks
