/*
 * Keeps a tree of nodes that store only local transforms, and works out world values by walking
 * the parent pointers on each call. Nothing is cached, so moving a parent shows in its whole
 * subtree at once, at a cost that grows with depth. Ownership runs down through children, while
 * parent is a plain back pointer. AddChild and DetachChild keep the two in step, and Clone builds
 * its copy through AddChild.
 */
#include "platform/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace tanks {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

Vector2 RotatedBy(Vector2 v, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

inline Vector2 Rotated(Vector2 v, float degrees) {
    const float angle = degrees * kDegToRad;
    if (angle == 0.0f) {
        // Most nodes are not rotated: cos(+-0) is exactly 1 and sin(+-0) exactly +-0, so
        // these are RotatedBy's very numbers without calling either.
        return {v.x - v.y * angle, v.x * angle + v.y};
    }
    return RotatedBy(v, angle);
}

}  // namespace

SceneObject::SceneObject(std::string objectName, RenderTag renderTag)
    : name(std::move(objectName)), tag(renderTag) {}

SceneObject::~SceneObject() = default;

std::unique_ptr<SceneObject> SceneObject::Clone() const {
    // Fields are copied one by one, so a field added to the class needs a line here too.
    auto copy = std::make_unique<SceneObject>(name, tag);
    copy->active = active;
    copy->position = position;
    copy->z = z;
    copy->rotation = rotation;
    copy->scale = scale;
    copy->scaleZ = scaleZ;
    copy->color = color;
    copy->rim = rim;
    copy->text = text;
    copy->variant = variant;
    copy->value = value;
    for (const auto& child : children) {
        copy->AddChild(child->Clone());
    }
    return copy;
}

SceneObject* SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    // child must not be null. The pointer returned stays good as more children are added, since
    // the vector moves the owning pointers and not the nodes.
    child->parent = this;
    children.push_back(std::move(child));
    return children.back().get();
}

std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject* child) {
    auto it = std::find_if(children.begin(), children.end(),
                           [child](const auto& c) { return c.get() == child; });
    if (it == children.end())
        return nullptr;
    // Ownership is taken out first, as the erase would otherwise destroy the node.
    std::unique_ptr<SceneObject> owned = std::move(*it);
    children.erase(it);
    owned->parent = nullptr;
    return owned;
}

SceneObject* SceneObject::FindChild(const std::string& childName) const {
    for (const auto& child : children) {
        if (child->name == childName)
            return child.get();
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(const std::string& childName) const {
    for (const auto& child : children) {
        if (child->name == childName)
            return child.get();
        // A child's whole subtree is searched before its next sibling, so a match deep under the
        // first child wins over a direct second child.
        if (SceneObject* found = child->FindDescendant(childName))
            return found;
    }
    return nullptr;
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* node = this; node != nullptr; node = node->parent) {
        if (!node->active)
            return false;
    }
    return true;
}

Vector2 SceneObject::TransformPoint(Vector2 local) const {
    // Scale, rotate, shift, then hand on to the parent. With position (10, 0), rotation 90 and
    // scale (2, 2), the point (1, 0) becomes (2, 0), (0, 2) and then (10, 2).
    Vector2 scaled{local.x * scale.x, local.y * scale.y};
    Vector2 inParent = Rotated(scaled, rotation) + position;
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector2 SceneObject::InverseTransformPoint(Vector2 world) const {
    // Undoes TransformPoint in reverse order, from the root down: (10, 2) in the example there
    // goes back through (0, 2) and (2, 0) to (1, 0). A zero scale cannot be undone, so that axis
    // gives 0 instead of a division by zero.
    Vector2 inParent = parent ? parent->InverseTransformPoint(world) : world;
    Vector2 unrotated = Rotated(inParent - position, -rotation);
    return {scale.x != 0.0f ? unrotated.x / scale.x : 0.0f,
            scale.y != 0.0f ? unrotated.y / scale.y : 0.0f};
}

Vector2 SceneObject::WorldPosition() const {
    return parent ? parent->TransformPoint(position) : position;
}

float SceneObject::WorldZ() const {
    return parent ? parent->WorldZ() + z * parent->scaleZ : z;
}

void SceneObject::SetWorldPosition(Vector2 p) {
    // position is in the parent's space, so the parent does the inverse, not this node.
    position = parent ? parent->InverseTransformPoint(p) : p;
}

float SceneObject::WorldRotation() const {
    // Angles are added without wrapping: 350 under a parent at 20 gives 370.
    return parent ? parent->WorldRotation() + rotation : rotation;
}

void SceneObject::SetWorldRotation(float degrees) {
    rotation = parent ? degrees - parent->WorldRotation() : degrees;
}

}  // namespace tanks
