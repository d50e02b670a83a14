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
    explicit SceneObject(std::string name = {}, RenderTag tag = RenderTag::None);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    // A deep copy of this node and its subtree, without a parent: "copy a template".
    std::unique_ptr<SceneObject> Clone() const;

    // Children. AddChild takes ownership and returns the child for convenience.
    SceneObject* AddChild(std::unique_ptr<SceneObject> child);
    // Removes a child from this node and hands its ownership back (null if not a child).
    std::unique_ptr<SceneObject> DetachChild(SceneObject* child);
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    SceneObject* Child(std::size_t i) const { return children_[i].get(); }
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject* Parent() const { return parent_; }
    // The first direct child with that name, or null.
    SceneObject* FindChild(const std::string& childName) const;
    // The first node of the subtree (depth first, this node excluded) with that name, or null.
    SceneObject* FindDescendant(const std::string& childName) const;

    // Activity: a node is active in the hierarchy when it and all its parents are active.
    void SetActive(bool active) { active_ = active; }
    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;

    // Local transform, relative to the parent.
    Vector2 LocalPosition() const { return position_; }
    void SetLocalPosition(Vector2 p) { position_ = p; }
    float LocalZ() const { return z_; }
    void SetLocalZ(float z) { z_ = z; }
    float LocalRotation() const { return rotation_; }  // degrees about z
    void SetLocalRotation(float degrees) { rotation_ = degrees; }
    Vector2 LocalScale() const { return scale_; }
    void SetLocalScale(Vector2 s) { scale_ = s; }
    float LocalScaleZ() const { return scaleZ_; }
    void SetLocalScaleZ(float s) { scaleZ_ = s; }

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
    const std::string& Name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    RenderTag Tag() const { return tag_; }
    void SetTag(RenderTag t) { tag_ = t; }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    // The hit-flash amount of the node's material, 0 (none) to 1 (full).
    float Rim() const { return rim_; }
    void SetRim(float r) { rim_ = r; }
    const std::string& Text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    // Which of several shapes of a kind is shown (hull and turret models, item icons).
    int Variant() const { return variant_; }
    void SetVariant(int v) { variant_ = v; }
    // A free number for the renderer (a light's range, a bar's fill, an effect's age).
    float Value() const { return value_; }
    void SetValue(float v) { value_ = v; }

private:
    std::string name_;
    RenderTag tag_;
    bool active_ = true;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    Vector2 position_;
    float z_ = 0.0f;
    float rotation_ = 0.0f;
    Vector2 scale_ = Vector2::One();
    float scaleZ_ = 1.0f;
    Color color_;
    float rim_ = 0.0f;
    std::string text_;
    int variant_ = 0;
    float value_ = 0.0f;
};

}  // namespace tanks
