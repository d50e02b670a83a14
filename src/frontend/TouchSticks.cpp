/*
 * Turns pointer events into joystick directions. PointerDown binds a pointer to a free stick,
 * PointerMove steers whichever stick that pointer holds, and PointerUp or ReleaseAll frees it. The
 * layout is shared by hit testing, steering and the knob's position, so changing it affects all
 * three at once.
 */
#include "frontend/TouchSticks.h"

#include <algorithm>

namespace tanks::frontend {

TouchSticks::Layout TouchSticks::LayoutFor(PixelSize screen) {
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    // For 1280 x 720 the radius is 90 and the inset 180, which puts the centres at (180, 540) and
    // (1100, 540).
    const float radius = std::min(w, h) / 8.0f;
    const float inset = radius * 2.0f;
    return {{inset, h - inset}, {w - inset, h - inset}, radius};
}

TouchSticks::TouchSticks(Joystick& moveStick, Joystick& aimStick)
    : layout(LayoutFor({1280, 720})), move{moveStick, {}}, aim{aimStick, {}} {}

Vector2 TouchSticks::Centre(Stick stick) const {
    return stick == Stick::Move ? layout.moveCentre : layout.aimCentre;
}

Vector2 TouchSticks::KnobPosition(Stick stick) const {
    const Vector2 d = Direction(stick);
    return Centre(stick) + Vector2{d.x, -d.y} * layout.radius;
}

TouchSticks::StickSlot* TouchSticks::Holding(std::int64_t pointer) {
    for (StickSlot* slot : {&move, &aim}) {
        if (slot->pointer == pointer)
            return slot;
    }
    return nullptr;
}

void TouchSticks::Steer(Stick stick, Vector2 pixel) {
    // The radius must not be zero here. With a radius of 90, a pixel 45 right of and 45 above the
    // centre gives (0.5, 0.5).
    const Vector2 offset = (pixel - Centre(stick)) / layout.radius;
    Slot(stick).joystick.Hold({offset.x, -offset.y});  // the screen's y points down
}

bool TouchSticks::PointerDown(std::int64_t pointer, Vector2 pixel) {
    // A repeated down from a pointer that already holds a stick only steers it, so one pointer
    // cannot take both.
    if (Holding(pointer) != nullptr)
        return PointerMove(pointer, pixel);
    const float zone = layout.radius * kZoneRadii;
    for (Stick stick : {Stick::Move, Stick::Aim}) {
        StickSlot& slot = Slot(stick);
        if (slot.pointer || Vector2::DistanceSq(pixel, Centre(stick)) > zone * zone)
            continue;
        slot.pointer = pointer;
        Steer(stick, pixel);
        return true;
    }
    return false;
}

bool TouchSticks::PointerMove(std::int64_t pointer, Vector2 pixel) {
    StickSlot* slot = Holding(pointer);
    if (slot == nullptr)
        return false;
    Steer(slot == &move ? Stick::Move : Stick::Aim, pixel);
    return true;
}

bool TouchSticks::PointerUp(std::int64_t pointer) {
    StickSlot* slot = Holding(pointer);
    if (slot == nullptr)
        return false;
    // Cleared before Release, so a release listener that asks IsHeld already gets false.
    slot->pointer.reset();
    slot->joystick.Release();
    return true;
}

void TouchSticks::ReleaseAll() {
    for (StickSlot* slot : {&move, &aim}) {
        slot->pointer.reset();
        slot->joystick.Release();
    }
}

}  // namespace tanks::frontend
