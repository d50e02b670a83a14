#pragma once
// The two on-screen sticks of the touch scheme: lower left moves, lower right aims.
//
// A pointer (a finger, or the mouse standing in for one) that goes down on a stick's zone
// takes that stick until it goes up; its offset from the stick's centre, over the stick's
// radius, is the stick's direction (y up, length at most 1). Going up releases the stick,
// and the joystick's release listeners hear the last direction (an aimed shot). Another
// pointer cannot take a stick that is held. Works without SDL: coordinates are pixels.
#include <cstdint>
#include <optional>

#include "frontend/PixelSize.h"
#include "platform/Input.h"
#include "platform/Vector2.h"

namespace tanks::frontend {

class TouchSticks {
public:
    enum class Stick { Move, Aim };
    // A pointer grabs a stick within this many radii of its centre.
    static constexpr float kZoneRadii = 1.8f;

    struct Layout {
        Vector2 moveCentre;   // [Units: pixels]
        Vector2 aimCentre;    // [Units: pixels]
        float radius = 1.0f;  // [Units: pixels] the knob's travel
    };
    // The sticks' places on a screen of this size: a radius of an eighth of the shorter
    // side, centres two radii in from the lower corners.
    static Layout LayoutFor(PixelSize screen);

    // Drives `moveStick` and `aimStick` (usually the Input's MoveStick and AimStick).
    TouchSticks(Joystick& moveStick, Joystick& aimStick);

    void SetLayout(const Layout& value) { layout = value; }
    const Layout& GetLayout() const { return layout; }

    // Each returns true when the pointer is (now) on a stick, so it is not also a click.
    bool PointerDown(std::int64_t pointer, Vector2 pixel);
    bool PointerMove(std::int64_t pointer, Vector2 pixel);
    bool PointerUp(std::int64_t pointer);
    // Lets go of both sticks (focus lost, scheme changed).
    void ReleaseAll();

    bool IsHeld(Stick stick) const { return Slot(stick).pointer.has_value(); }
    Vector2 Direction(Stick stick) const { return Slot(stick).joystick.Direction(); }
    // [Units: pixels] Where to draw the knob.
    Vector2 KnobPosition(Stick stick) const;
    Vector2 Centre(Stick stick) const;

private:
    struct StickSlot {
        Joystick& joystick;
        std::optional<std::int64_t> pointer;
    };

    StickSlot& Slot(Stick stick) { return stick == Stick::Move ? move : aim; }
    const StickSlot& Slot(Stick stick) const { return stick == Stick::Move ? move : aim; }
    StickSlot* Holding(std::int64_t pointer);
    void Steer(Stick stick, Vector2 pixel);

    Layout layout;
    StickSlot move;
    StickSlot aim;
};

}  // namespace tanks::frontend
