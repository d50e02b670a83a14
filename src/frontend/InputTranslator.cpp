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

InputTranslator::InputTranslator(Input& input) : input_(input) {}

void InputTranslator::SetPixelScale(float x, float y) {
    scaleX_ = x > 0.0f ? x : 1.0f;
    scaleY_ = y > 0.0f ? y : 1.0f;
}

void InputTranslator::SetTouchSticks(TouchSticks* sticks, bool mouseToo) {
    if (sticks_ != nullptr && sticks != sticks_)
        sticks_->ReleaseAll();
    sticks_ = sticks;
    mouseDrivesSticks_ = sticks != nullptr && mouseToo;
}

void InputTranslator::BeginFrame() {
    input_.BeginFrame();
    wheel_ = 0.0f;
}

void InputTranslator::ReleaseAll() {
    for (int k = 0; k < static_cast<int>(tanks::Key::Count); ++k)
        input_.SetKey(static_cast<tanks::Key>(k), false);
    for (int b = 0; b < static_cast<int>(MouseButton::Count); ++b)
        input_.SetMouseButton(static_cast<MouseButton>(b), false);
    if (sticks_ != nullptr)
        sticks_->ReleaseAll();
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
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            wheel_ += event.wheel.preciseY * flip;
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
        input_.SetKey(mapped, key.type == SDL_KEYDOWN);
}

Vector2 InputTranslator::ToPixels(int windowX, int windowY) const {
    return {static_cast<float>(windowX) * scaleX_, static_cast<float>(windowY) * scaleY_};
}

void InputTranslator::OnMouseButton(const SDL_MouseButtonEvent& button) {
    if (button.which == SDL_TOUCH_MOUSEID)
        return;  // made up from a finger, which arrives as a finger event too
    const Vector2 pixel = ToPixels(button.x, button.y);
    input_.SetPointer(pixel);
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    if (mouseDrivesSticks_ && button.button == SDL_BUTTON_LEFT) {
        const bool onStick =
            down ? sticks_->PointerDown(kMousePointer, pixel) : sticks_->PointerUp(kMousePointer);
        if (onStick)
            return;
    }
    tanks::MouseButton mapped;
    if (ToMouseButton(button.button, mapped))
        input_.SetMouseButton(mapped, down);
}

void InputTranslator::OnMouseMotion(const SDL_MouseMotionEvent& motion) {
    if (motion.which == SDL_TOUCH_MOUSEID)
        return;
    const Vector2 pixel = ToPixels(motion.x, motion.y);
    input_.SetPointer(pixel);
    if (mouseDrivesSticks_)
        sticks_->PointerMove(kMousePointer, pixel);
}

void InputTranslator::OnFinger(const SDL_TouchFingerEvent& finger) {
    if (sticks_ == nullptr)
        return;
    const Vector2 pixel{finger.x * static_cast<float>(output_.width),
                        finger.y * static_cast<float>(output_.height)};
    const auto id = static_cast<std::int64_t>(finger.fingerId);
    if (finger.type == SDL_FINGERDOWN) {
        sticks_->PointerDown(id, pixel);
    } else if (finger.type == SDL_FINGERMOTION) {
        sticks_->PointerMove(id, pixel);
    } else {
        sticks_->PointerUp(id);
    }
}

}  // namespace tanks::frontend
