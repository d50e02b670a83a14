/*
 * Routes each SDL event to the game's Input, to the touch sticks, or to both. Positions are
 * converted to renderer pixels first, so the pointer and the sticks share one coordinate space.
 * The sticks are offered a press before it can become a click, and `tapping` remembers the one
 * finger that stands in for the left button. The pixel scale, output size and sticks should be set
 * before the events that depend on them.
 */
#include "frontend/InputTranslator.h"

#include "frontend/KeyMap.h"

namespace tanks::frontend {
namespace {

bool ToMouseButton(Uint8 sdlButton, MouseButton& out) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            out = MouseButton::Left;
            return true;
        case SDL_BUTTON_RIGHT:
            out = MouseButton::Right;
            return true;
        case SDL_BUTTON_MIDDLE:
            out = MouseButton::Middle;
            return true;
        default:
            return false;
    }
}

}  // namespace

InputTranslator::InputTranslator(Input& target) : input(target) {}

void InputTranslator::SetPixelScale(float x, float y) {
    // A scale of zero or less falls back to 1, so the pointer does not collapse onto an edge.
    scaleX = x > 0.0f ? x : 1.0f;
    scaleY = y > 0.0f ? y : 1.0f;
}

void InputTranslator::SetTouchSticks(TouchSticks* value, bool mouseToo) {
    // The old sticks are let go before the swap, since later moves and releases will go to the new
    // ones and could not free them.
    if (sticks != nullptr && value != sticks)
        sticks->ReleaseAll();
    sticks = value;
    mouseDrivesSticks = value != nullptr && mouseToo;
}

void InputTranslator::BeginFrame() {
    input.BeginFrame();
    // The wheel adds up over a frame's events, so clearing it after Handle would lose that frame's
    // steps.
    wheel = 0.0f;
}

void InputTranslator::ReleaseAll() {
    for (int k = 0; k < static_cast<int>(tanks::Key::Count); ++k)
        input.SetKey(static_cast<tanks::Key>(k), false);
    for (int b = 0; b < static_cast<int>(MouseButton::Count); ++b)
        input.SetMouseButton(static_cast<MouseButton>(b), false);
    if (sticks != nullptr)
        sticks->ReleaseAll();
    // After this the finger's later events no longer match `tapping` and are passed to the sticks
    // instead.
    tapping.reset();
}

bool InputTranslator::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            OnKey(event.key);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            OnMouseButton(event.button);
            return true;
        case SDL_MOUSEMOTION:
            OnMouseMotion(event.motion);
            return true;
        case SDL_MOUSEWHEEL: {
            // SDL reports reversed values for a flipped wheel; the sign turns them back so that
            // positive keeps one meaning.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            wheel += event.wheel.preciseY * flip;
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            OnFinger(event.tfinger);
            return true;
        default:
            return false;
    }
}

void InputTranslator::OnKey(const SDL_KeyboardEvent& key) {
    const tanks::Key mapped = KeyFromScancode(key.keysym.scancode);
    if (mapped != tanks::Key::Unknown)
        input.SetKey(mapped, key.type == SDL_KEYDOWN);
}

Vector2 InputTranslator::ToPixels(int windowX, int windowY) const {
    return {static_cast<float>(windowX) * scaleX, static_cast<float>(windowY) * scaleY};
}

void InputTranslator::OnMouseButton(const SDL_MouseButtonEvent& button) {
    if (button.which == SDL_TOUCH_MOUSEID)
        return;  // made up from a finger, which arrives as a finger event too
    const Vector2 pixel = ToPixels(button.x, button.y);
    // The pointer is moved before the button changes, so a click is read at its own position.
    input.SetPointer(pixel);
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    if (mouseDrivesSticks && button.button == SDL_BUTTON_LEFT) {
        // A release asks the sticks whether they held the mouse. If not, it falls through and lets
        // go of the button that the press set.
        const bool onStick =
            down ? sticks->PointerDown(kMousePointer, pixel) : sticks->PointerUp(kMousePointer);
        if (onStick)
            return;
    }
    tanks::MouseButton mapped;
    if (ToMouseButton(button.button, mapped))
        input.SetMouseButton(mapped, down);
}

void InputTranslator::OnMouseMotion(const SDL_MouseMotionEvent& motion) {
    if (motion.which == SDL_TOUCH_MOUSEID)
        return;
    const Vector2 pixel = ToPixels(motion.x, motion.y);
    input.SetPointer(pixel);
    // `sticks` is not null here: SetTouchSticks sets this flag only along with a non-null pointer.
    if (mouseDrivesSticks)
        sticks->PointerMove(kMousePointer, pixel);
}

void InputTranslator::OnFinger(const SDL_TouchFingerEvent& finger) {
    if (sticks == nullptr)
        return;
    // A finger at 0.5, 0.5 on a 1280x720 output is at pixel 640, 360.
    const Vector2 pixel{finger.x * static_cast<float>(output.width),
                        finger.y * static_cast<float>(output.height)};
    const auto id = static_cast<std::int64_t>(finger.fingerId);
    if (finger.type == SDL_FINGERDOWN) {
        // The sticks are asked first even during a tap, so a second finger can still take one. If
        // it takes none, it is ignored while the first tap lasts.
        if (sticks->PointerDown(id, pixel) || tapping)
            return;
        tapping = id;
        input.SetPointer(pixel);
        input.SetMouseButton(MouseButton::Left, true);
    } else if (tapping == id) {
        input.SetPointer(pixel);
        if (finger.type == SDL_FINGERUP) {
            input.SetMouseButton(MouseButton::Left, false);
            tapping.reset();
        }
    } else if (finger.type == SDL_FINGERMOTION) {
        sticks->PointerMove(id, pixel);
    } else {
        sticks->PointerUp(id);
    }
}

}  // namespace tanks::frontend
