#include "platform/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace tanks {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

Vector2 Rotated(Vector2 v, float degrees) {
    float c = std::cos(degrees * kDegToRad);
    float s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

SceneObject::SceneObject(std::string name, RenderTag tag) : name_(std::move(name)), tag_(tag) {}

SceneObject::~SceneObject() = default;

std::unique_ptr<SceneObject> SceneObject::Clone() const {
    auto copy = std::make_unique<SceneObject>(name_, tag_);
    copy->active_ = active_;
    copy->position_ = position_;
    copy->z_ = z_;
    copy->rotation_ = rotation_;
    copy->scale_ = scale_;
    copy->scaleZ_ = scaleZ_;
    copy->color_ = color_;
    copy->rim_ = rim_;
    copy->text_ = text_;
    copy->variant_ = variant_;
    copy->value_ = value_;
    for (const auto& child : children_) {
        copy->AddChild(child->Clone());
    }
    return copy;
}

SceneObject* SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    return children_.back().get();
}

std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const auto& c) { return c.get() == child; });
    if (it == children_.end())
        return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

SceneObject* SceneObject::FindChild(const std::string& childName) const {
    for (const auto& child : children_) {
        if (child->name_ == childName)
            return child.get();
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(const std::string& childName) const {
    for (const auto& child : children_) {
        if (child->name_ == childName)
            return child.get();
        if (SceneObject* found = child->FindDescendant(childName))
            return found;
    }
    return nullptr;
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* node = this; node != nullptr; node = node->parent_) {
        if (!node->active_)
            return false;
    }
    return true;
}

Vector2 SceneObject::TransformPoint(Vector2 local) const {
    Vector2 scaled{local.x * scale_.x, local.y * scale_.y};
    Vector2 inParent = Rotated(scaled, rotation_) + position_;
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector2 SceneObject::InverseTransformPoint(Vector2 world) const {
    Vector2 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector2 unrotated = Rotated(inParent - position_, -rotation_);
    return {scale_.x != 0.0f ? unrotated.x / scale_.x : 0.0f,
            scale_.y != 0.0f ? unrotated.y / scale_.y : 0.0f};
}

Vector2 SceneObject::WorldPosition() const {
    return parent_ ? parent_->TransformPoint(position_) : position_;
}

float SceneObject::WorldZ() const {
    return parent_ ? parent_->WorldZ() + z_ * parent_->scaleZ_ : z_;
}

void SceneObject::SetWorldPosition(Vector2 p) {
    position_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

float SceneObject::WorldRotation() const {
    return parent_ ? parent_->WorldRotation() + rotation_ : rotation_;
}

void SceneObject::SetWorldRotation(float degrees) {
    rotation_ = parent_ ? degrees - parent_->WorldRotation() : degrees;
}

}  // namespace tanks
