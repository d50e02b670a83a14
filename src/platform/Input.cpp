/*
 * Keeps stick directions within unit length, tells listeners when an on-screen stick is let go,
 * and clears device state. BeginFrame must run before the frame's events are reported, since it
 * wipes the down and up marks but leaves what is held.
 */
#include "platform/Input.h"

#include <algorithm>

namespace tanks {
namespace {

// The vector cut to length 1 when longer.
Vector2 ClampToUnit(Vector2 v) {
    return v.LengthSq() > 1.0f ? v / v.Length() : v;
}

}  // namespace

void Joystick::Hold(Vector2 towards) {
    held = true;
    direction = ClampToUnit(towards);
}

void Joystick::Release() {
    if (!held)
        return;
    held = false;
    Vector2 last = direction;
    // Centred before the listeners run, so one that reads the stick sees it released and gets the
    // old direction as its argument.
    direction = Vector2::Zero();
    // A listener may add or remove listeners; notify a copy.
    auto notified = listeners;
    for (auto& [id, listener] : notified)
        listener(last);
}

int Joystick::AddReleaseListener(ReleaseListener listener) {
    int id = nextId++;
    listeners.emplace_back(id, std::move(listener));
    return id;
}

void Joystick::RemoveReleaseListener(int id) {
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

void Gamepad::SetSticks(Vector2 leftStick, Vector2 rightStick) {
    left = ClampToUnit(leftStick);
    right = ClampToUnit(rightStick);
}

Input& Input::Main() {
    static Input input;
    return input;
}

void Input::BeginFrame() {
    keys.BeginFrame();
    mouse.BeginFrame();
    pad.BeginFrame();
}

void Input::Reset() {
    keys.Clear();
    mouse.Clear();
    pointer = Vector2::Zero();
    pointerOverWidget = false;
    // A fresh stick has no listeners and numbers them from 1 again, so ids from before Reset must
    // not be used.
    moveStick = Joystick();
    aimStick = Joystick();
    pad = Gamepad();
}

}  // namespace tanks
