/*
 * Holds one action and a countdown: Begin fills the slot, Update empties it when the time is up.
 */
#include "ui/ButtonPress.h"

#include <utility>

namespace tanks {

bool ButtonPress::Begin(Action action, float delay) {
    if (pending)
        return false;
    pending = std::move(action);
    left = delay;
    return true;
}

bool ButtonPress::Update(float deltaTime) {
    if (!pending)
        return false;
    left -= deltaTime;
    if (left > 0.0f)
        return false;
    // Moved out and cleared before the call, so the action itself may call Begin.
    Action action = std::move(pending);
    pending = nullptr;
    action();
    return true;
}

}  // namespace tanks
