#pragma once
// Turns SDL's keyboard, mouse, wheel and touch events into the game's Input.
//
// Mouse events come in window coordinates; the game works in renderer pixels, which on a
// high-DPI screen are more (SetPixelScale from Window::PixelScaleX/Y). Finger events come
// in fractions of the window (SetOutputSize). With touch sticks set, fingers drive them,
// and so does the left mouse button when the mouse stands in for a finger; a press that
// takes a stick is not also reported as a click. A finger that goes down off the sticks
// is a tap: it moves the pointer there and holds the left button until it goes up, so a
// widget under it is clicked. The mouse events SDL makes up from touches are ignored, so
// a finger never counts twice.
//
// Per frame: BeginFrame(), then Handle() for each event.
#include <SDL.h>

#include <cstdint>
#include <optional>

#include "frontend/PixelSize.h"
#include "frontend/TouchSticks.h"
#include "platform/Input.h"

namespace tanks::frontend {

class InputTranslator {
public:
    // The pointer id the mouse uses on the touch sticks (fingers use SDL's finger ids).
    static constexpr std::int64_t kMousePointer = -1;

    explicit InputTranslator(Input& target);

    void SetPixelScale(float x, float y);
    void SetOutputSize(PixelSize size) { output = size; }
    // Sticks the fingers (and, with `mouseToo`, the left button) drive; null for none.
    void SetTouchSticks(TouchSticks* value, bool mouseToo);

    void BeginFrame();
    // True when the event was one of the devices' events.
    bool Handle(const SDL_Event& event);
    // Lets go of everything held (the window lost focus).
    void ReleaseAll();

    // Wheel steps this frame: positive away from the player (zoom in), fractions from
    // precise wheels and touch pads.
    float WheelSteps() const { return wheel; }

private:
    void OnKey(const SDL_KeyboardEvent& key);
    void OnMouseButton(const SDL_MouseButtonEvent& button);
    void OnMouseMotion(const SDL_MouseMotionEvent& motion);
    void OnFinger(const SDL_TouchFingerEvent& finger);
    Vector2 ToPixels(int windowX, int windowY) const;

    Input& input;
    TouchSticks* sticks = nullptr;
    bool mouseDrivesSticks = false;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    std::optional<std::int64_t> tapping;  // the finger that holds the left button
    PixelSize output{1280, 720};
    float wheel = 0.0f;
};

}  // namespace tanks::frontend
