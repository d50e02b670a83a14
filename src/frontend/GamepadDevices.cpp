/*
 * Keeps the connected controllers open and passes the state of the first one to the Input.
 * Plugging and buttons arrive as events through Handle, while sticks and triggers are polled by
 * Update. The first entry of the list is the one read, so when it goes the next in line takes its
 * place.
 */
#include "frontend/GamepadDevices.h"

#include <algorithm>

namespace tanks::frontend {
namespace {

// A raw axis can reach -32768, just past -1 after the division, which is why ReadAxis clamps.
constexpr float kAxisRange = 32767.0f;

// False leaves out unset, so callers must test the result before using it.
bool ToPadButton(Uint8 sdlButton, PadButton& out) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A:
            out = PadButton::South;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            out = PadButton::East;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            out = PadButton::West;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            out = PadButton::North;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            out = PadButton::LeftShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            out = PadButton::RightShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            out = PadButton::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            out = PadButton::Back;
            return true;
        default:
            return false;
    }
}

}  // namespace

GamepadDevices::GamepadDevices(Input& target) : input(target) {}

GamepadDevices::~GamepadDevices() = default;

// The rest of the range is stretched to start from 0, so the stick does not jump at the zone's
// edge: with a zone of 0.2, length 0.6 becomes 0.5. The zone must be below 1. The early return
// also keeps a centred stick, length 0, out of the division, and the cap holds diagonals longer
// than 1 to 1.
Vector2 GamepadDevices::ApplyDeadZone(Vector2 raw, float deadZone) {
    const float length = raw.Length();
    if (length <= deadZone)
        return Vector2::Zero();
    const float stretched = std::min((length - deadZone) / (1.0f - deadZone), 1.0f);
    return raw / length * stretched;
}

bool GamepadDevices::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For this event SDL puts a device index in which, but for the removal below an
            // instance id, so the two are not interchangeable.
            Added(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Removed(event.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            Button(event.cbutton);
            return true;
        default:
            return false;
    }
}

void GamepadDevices::Added(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A pad may be announced again when it is already open; a second entry would open it twice.
    const bool known =
        std::any_of(pads.begin(), pads.end(), [id](const Pad& p) { return p.id == id; });
    if (known)
        return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    // A controller that fails to open is not listed, so it does not count as connected.
    if (controller != nullptr)
        pads.push_back({id, std::unique_ptr<SDL_GameController, ControllerCloser>(controller)});
    input.Pad().SetConnected(!pads.empty());
}

void GamepadDevices::Removed(SDL_JoystickID id) {
    // Let go before the pad is dropped: it will send no more button-up events, and a button held
    // at that moment would stay down for the next pad.
    if (IsActive(id))
        ReleasePad();
    // Erasing the entry also destroys its controller pointer, which runs ControllerCloser.
    std::erase_if(pads, [id](const Pad& p) { return p.id == id; });
    input.Pad().SetConnected(!pads.empty());
}

void GamepadDevices::ReleasePad() {
    Gamepad& pad = input.Pad();
    // Counts on the PadButton values running from 0 up to Count without gaps.
    for (int b = 0; b < static_cast<int>(PadButton::Count); ++b)
        pad.SetButton(static_cast<PadButton>(b), false);
    pad.SetSticks({}, {});
    leftTrigger = rightTrigger = 0.0f;
}

void GamepadDevices::Button(const SDL_ControllerButtonEvent& button) {
    PadButton mapped;
    // Events from pads other than the active one are dropped here, though Handle still reports
    // them as handled.
    if (IsActive(button.which) && ToPadButton(button.button, mapped))
        input.Pad().SetButton(mapped, button.type == SDL_CONTROLLERBUTTONDOWN);
}

float GamepadDevices::ReadAxis(SDL_GameControllerAxis axis) const {
    // Needs at least one pad in the list; Update checks that before reading.
    const Sint16 raw = SDL_GameControllerGetAxis(pads.front().controller.get(), axis);
    return std::clamp(static_cast<float>(raw) / kAxisRange, -1.0f, 1.0f);
}

Vector2 GamepadDevices::ReadStick(SDL_GameControllerAxis x, SDL_GameControllerAxis y) const {
    return ApplyDeadZone({ReadAxis(x), -ReadAxis(y)});  // the pad's y points down
}

void GamepadDevices::Update() {
    if (pads.empty())
        return;
    input.Pad().SetSticks(ReadStick(SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY),
                          ReadStick(SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY));
    // Triggers are kept within 0 to 1, with anything negative cut off.
    leftTrigger = std::max(ReadAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT), 0.0f);
    rightTrigger = std::max(ReadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT), 0.0f);
}

std::string GamepadDevices::ActiveName() const {
    if (pads.empty())
        return {};
    const char* name = SDL_GameControllerName(pads.front().controller.get());
    // An open pad without a name still gets a word, so an empty string means that no pad is
    // connected.
    return name != nullptr ? name : "gamepad";
}

}  // namespace tanks::frontend
