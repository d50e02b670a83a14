#include "platform/Input.h"

#include <algorithm>

namespace tanks {
namespace {

// The vector cut to length 1 when longer.
Vector2 ClampToUnit(Vector2 v) {
    return v.LengthSq() > 1.0f ? v / v.Length() : v;
}

}  // namespace

void Joystick::Hold(Vector2 direction) {
    held_ = true;
    direction_ = ClampToUnit(direction);
}

void Joystick::Release() {
    if (!held_)
        return;
    held_ = false;
    Vector2 last = direction_;
    direction_ = Vector2::Zero();
    // A listener may add or remove listeners; notify a copy.
    auto listeners = listeners_;
    for (auto& [id, listener] : listeners)
        listener(last);
}

int Joystick::AddReleaseListener(ReleaseListener listener) {
    int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Joystick::RemoveReleaseListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void Gamepad::SetSticks(Vector2 left, Vector2 right) {
    left_ = ClampToUnit(left);
    right_ = ClampToUnit(right);
}

Input& Input::Main() {
    static Input input;
    return input;
}

void Input::BeginFrame() {
    keys_.BeginFrame();
    mouse_.BeginFrame();
    pad_.BeginFrame();
}

void Input::Reset() {
    keys_.Clear();
    mouse_.Clear();
    pointer_ = Vector2::Zero();
    pointerOverWidget_ = false;
    moveStick_ = Joystick();
    aimStick_ = Joystick();
    pad_ = Gamepad();
}

}  // namespace tanks
