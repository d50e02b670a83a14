#pragma once
// A button press answered after a short delay: the menus show their input blocker and play
// the click at once, and the pressed button's action runs once the delay has passed. One
// press waits at a time; another press meanwhile is refused.
#include <functional>

namespace tanks {

class ButtonPress {
public:
    using Action = std::function<void()>;

    // Keeps `action` to run after `delay` seconds; false, keeping nothing, while another
    // press is waiting.
    bool Begin(Action action, float delay);
    // Counts `deltaTime` off the delay and runs the action once it has passed; true on
    // that call.
    bool Update(float deltaTime);
    bool Waiting() const { return static_cast<bool>(pending); }

private:
    Action pending;
    float left = 0.0f;  // [Units: seconds]
};

}  // namespace tanks
