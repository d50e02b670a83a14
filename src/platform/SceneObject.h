#pragma once
// A node of the scene tree: what the renderer draws and what logic objects move.
//
// A node has a name, an active flag, a parent and ordered children that it owns, a
// local position (x, y on the map plane plus a height z), a rotation about z in
// degrees and a scale. Logic objects (tanks, projectiles, triggers, effects) own or
// refer to their node; the renderer only reads the tree, guided by each node's tag
// and the few display values set on it.
#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Vector2.h"

namespace tanks {

// What a node shows; the renderer picks a drawing for each tag.
enum class RenderTag {
    None,  // a grouping node, draws nothing itself
    Floor,
    Wall,
    Decoration,
    Light,
    Hull,
    Turret,
    Label,
    HealthBar,
    Item,
    Bolt,
    Pellet,
    Rocket,
    Slug,
    SmallExplosion,
    BigExplosion,
    FiredExplosion,
    Sound,
    Camera,
};

class SceneObject {
public:
    explicit SceneObject(std::string objectName = {}, RenderTag renderTag = RenderTag::None);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    // A deep copy of this node and its subtree, without a parent: "copy a template".
    std::unique_ptr<SceneObject> Clone() const;

    // Children. AddChild takes ownership and returns the child for convenience.
    SceneObject* AddChild(std::unique_ptr<SceneObject> child);
    // Room for `count` more children, so adding that many allocates nothing.
    void ReserveChildren(std::size_t count) { children.reserve(children.size() + count); }
    // Removes a child from this node and hands its ownership back (null if not a child).
    std::unique_ptr<SceneObject> DetachChild(SceneObject* child);
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    SceneObject* Child(std::size_t i) const { return children[i].get(); }
    std::size_t ChildCount() const { return children.size(); }
    SceneObject* Parent() const { return parent; }
    // The first direct child with that name, or null.
    SceneObject* FindChild(const std::string& childName) const;
    // The first node of the subtree (depth first, this node excluded) with that name, or null.
    SceneObject* FindDescendant(const std::string& childName) const;

    // Activity: a node is active in the hierarchy when it and all its parents are active.
    void SetActive(bool activeSelf) { active = activeSelf; }
    bool ActiveSelf() const { return active; }
    bool ActiveInHierarchy() const;

    // Local transform, relative to the parent.
    Vector2 LocalPosition() const { return position; }
    void SetLocalPosition(Vector2 p) { position = p; }
    float LocalZ() const { return z; }
    void SetLocalZ(float localZ) { z = localZ; }
    float LocalRotation() const { return rotation; }  // degrees about z
    void SetLocalRotation(float degrees) { rotation = degrees; }
    Vector2 LocalScale() const { return scale; }
    void SetLocalScale(Vector2 s) { scale = s; }
    float LocalScaleZ() const { return scaleZ; }
    void SetLocalScaleZ(float s) { scaleZ = s; }

    // World transform, composed through the parents on demand.
    Vector2 WorldPosition() const;
    float WorldZ() const;
    void SetWorldPosition(Vector2 p);
    float WorldRotation() const;  // degrees about z
    void SetWorldRotation(float degrees);
    // A local point of this node in world space.
    Vector2 TransformPoint(Vector2 local) const;
    // A world point in this node's local space.
    Vector2 InverseTransformPoint(Vector2 world) const;

    // Identity and display values.
    const std::string& Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }
    RenderTag Tag() const { return tag; }
    void SetTag(RenderTag t) { tag = t; }
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    // The hit-flash amount of the node's material, 0 (none) to 1 (full).
    float Rim() const { return rim; }
    void SetRim(float r) { rim = r; }
    const std::string& Text() const { return text; }
    void SetText(std::string t) { text = std::move(t); }
    // Which of several shapes of a kind is shown (hull and turret models, item icons).
    int Variant() const { return variant; }
    void SetVariant(int v) { variant = v; }
    // A free number for the renderer (a light's range, a bar's fill, an effect's age).
    float Value() const { return value; }
    void SetValue(float v) { value = v; }

private:
    std::string name;
    RenderTag tag;
    bool active = true;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    Vector2 position;
    float z = 0.0f;
    float rotation = 0.0f;
    Vector2 scale = Vector2::One();
    float scaleZ = 1.0f;
    Color color;
    float rim = 0.0f;
    std::string text;
    int variant = 0;
    float value = 0.0f;
};

}  // namespace tanks
