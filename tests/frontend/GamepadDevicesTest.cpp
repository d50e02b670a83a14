/*
 * Attaches software joysticks to SDL and checks what GamepadDevices passes on to an Input. A test
 * changes a virtual pad, then calls Frame, which makes SDL apply the change, hands the queued
 * events to GamepadDevices and lets it update; results are read after that. A pad detaches itself
 * when its test ends, so the next test does not find it still plugged in.
 */
#include "frontend/GamepadDevices.h"

#include <gtest/gtest.h>

#include "SdlFixture.h"

namespace tanks::frontend {
namespace {

// A gamepad made in software: SDL sees it as plugged in.
class VirtualPad {
public:
    VirtualPad() {
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
        // A failed attach gives a negative index and leaves the joystick null, which is why tests
        // assert IsPlugged before using the pad.
        if (index >= 0)
            joystick = SDL_JoystickOpen(index);
    }
    ~VirtualPad() { Unplug(); }
    bool IsPlugged() const { return joystick != nullptr; }
    // Does nothing the second time, so a test may unplug early and the destructor can still call
    // it.
    void Unplug() {
        if (joystick == nullptr)
            return;
        // The id has to be read before the handle is closed. It then finds the device again,
        // because device indices can shift as pads come and go.
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id)
                SDL_JoystickDetachVirtual(i);
        }
    }
    void Axis(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick, axis, value);
    }
    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
    }

private:
    int index = -1;
    SDL_Joystick* joystick = nullptr;
};

class GamepadDevicesTest : public testing::SdlTest {
protected:
    GamepadDevicesTest() : pads(input) {}
    void Frame() {
        // Starts the frame before the events arrive, so that a press counts as new for one frame
        // only.
        input.BeginFrame();
        SDL_JoystickUpdate();
        Drain([&](const SDL_Event& e) { pads.Handle(e); });
        pads.Update();
    }
    // Declared before `pads`, which is constructed from it.
    Input input;
    GamepadDevices pads;
};

TEST_F(GamepadDevicesTest, APadPluggedInIsSeenAndUnpluggingItIsToo) {
    Frame();
    EXPECT_FALSE(input.Pad().IsConnected());
    VirtualPad pad;
    ASSERT_TRUE(pad.IsPlugged()) << SDL_GetError();
    Frame();
    EXPECT_EQ(pads.Count(), 1);
    EXPECT_TRUE(input.Pad().IsConnected());
    EXPECT_FALSE(pads.ActiveName().empty());
    // Held down while the pad is pulled out, to show that the release does not depend on a
    // button-up from the player.
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    Frame();
    ASSERT_TRUE(input.Pad().GetButton(PadButton::South));
    pad.Unplug();
    Frame();
    EXPECT_EQ(pads.Count(), 0);
    EXPECT_FALSE(input.Pad().IsConnected());
    EXPECT_FALSE(input.Pad().GetButton(PadButton::South));  // nothing stays held
}

TEST_F(GamepadDevicesTest, SticksAndTriggersReachTheInputWithYUp) {
    VirtualPad pad;
    ASSERT_TRUE(pad.IsPlugged()) << SDL_GetError();
    Frame();
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    pad.Axis(SDL_CONTROLLER_AXIS_RIGHTX, 0);
    // SDL's stick Y grows downwards, so the lowest raw value comes out as +1.
    pad.Axis(SDL_CONTROLLER_AXIS_RIGHTY, -32768);  // pushed away from the player
    pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    Frame();
    EXPECT_EQ(input.Pad().LeftStick(), Vector2(1, 0));
    EXPECT_EQ(input.Pad().RightStick(), Vector2(0, 1));
    EXPECT_FLOAT_EQ(pads.RightTrigger(), 1.0f);
    EXPECT_FLOAT_EQ(pads.LeftTrigger(), 0.0f);
    // About 0.09 of full travel (3000 / 32767), expected to read as exactly zero.
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 3000);  // inside the dead zone
    Frame();
    EXPECT_EQ(input.Pad().LeftStick(), Vector2::Zero());
}

TEST_F(GamepadDevicesTest, ButtonsMapToTheirPlacesAndATapCountsOnce) {
    VirtualPad pad;
    ASSERT_TRUE(pad.IsPlugged()) << SDL_GetError();
    Frame();
    struct Case {
        SDL_GameControllerButton button;
        PadButton mapped;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, PadButton::South},
        {SDL_CONTROLLER_BUTTON_B, PadButton::East},
        {SDL_CONTROLLER_BUTTON_X, PadButton::West},
        {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
        {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
        {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
    };
    for (const Case& c : cases) {
        pad.Button(c.button, true);
        Frame();
        EXPECT_TRUE(input.Pad().GetButtonDown(c.mapped)) << c.button;
        EXPECT_TRUE(input.Pad().GetButton(c.mapped)) << c.button;
        // Nothing changed since the last frame: the press is no longer new.
        Frame();
        EXPECT_FALSE(input.Pad().GetButtonDown(c.mapped)) << c.button;
        pad.Button(c.button, false);
        Frame();
        EXPECT_FALSE(input.Pad().GetButton(c.mapped)) << c.button;
    }
}

TEST_F(GamepadDevicesTest, TheFirstPadPluggedInIsThePlayersUntilItGoes) {
    VirtualPad first;
    // Lets the first pad be seen alone, so that the order of plugging in is certain.
    Frame();
    VirtualPad second;
    ASSERT_TRUE(first.IsPlugged() && second.IsPlugged()) << SDL_GetError();
    Frame();
    EXPECT_EQ(pads.Count(), 2);
    second.Button(SDL_CONTROLLER_BUTTON_B, true);
    Frame();
    EXPECT_FALSE(input.Pad().GetButton(PadButton::East));  // not the player's pad
    first.Unplug();
    Frame();
    EXPECT_EQ(pads.Count(), 1);
    EXPECT_TRUE(input.Pad().IsConnected());
    // The second pad was ignored while the first was there; now its stick must come through.
    second.Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    Frame();
    EXPECT_EQ(input.Pad().LeftStick(), Vector2(-1, 0));
}

}  // namespace
}  // namespace tanks::frontend
