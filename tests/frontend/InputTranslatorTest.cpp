/*
 * Pushes hand-made SDL events and checks what InputTranslator turns them into: keys, mouse
 * buttons, pointer, wheel steps and touch sticks. The Push helpers only queue events; Frame begins
 * a new frame and feeds the queue to the translator, after which the test reads the results. Mouse
 * positions come in window units and finger positions as fractions of the window, and both are
 * expected as output pixels with Y down, while stick directions have Y up. The touch sticks take
 * part once a test hands them over with SetTouchSticks.
 */
#include "frontend/InputTranslator.h"

#include <gtest/gtest.h>

#include "SdlFixture.h"

namespace tanks::frontend {
namespace {

class InputTranslatorTest : public testing::SdlTest {
protected:
    // The sticks write into the Input's own move and aim sticks, so tests read directions from
    // `input`.
    InputTranslatorTest() : translator(input), sticks(input.MoveStick(), input.AimStick()) {}

    // SDL_PushEvent returns 1 when the event was queued and 0 when a filter dropped it, so
    // anything but 1 fails. The assertion leaves this helper only, not the calling test.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    void PushKey(SDL_Scancode scancode, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        // The keycode stays zero, so the key must be recognised by its scancode.
        e.key.keysym.scancode = scancode;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        Push(e);
    }
    // `which` is the mouse the event came from; SDL_TOUCH_MOUSEID marks mouse events that SDL
    // makes up from touches.
    void PushButton(Uint8 button, bool down, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    void PushMotion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        Push(e);
    }
    // x and y run from 0 to 1 across the window, as in SDL's finger events.
    void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    // One frame: the events pushed so far.
    void Frame() {
        // Comes before the events, since down and up flags and wheel steps belong to a single
        // frame.
        translator.BeginFrame();
        Drain([&](const SDL_Event& e) { translator.Handle(e); });
    }

    Input input;
    InputTranslator translator;
    TouchSticks sticks;
};

TEST_F(InputTranslatorTest, KeysGoDownAreHeldAndComeUp) {
    PushKey(SDL_SCANCODE_W, true);
    PushKey(SDL_SCANCODE_SPACE, true);
    // Down and up both arrive before the frame is read, so the press must still be reported
    // although the key is no longer held.
    PushKey(SDL_SCANCODE_SPACE, false);  // a tap within one frame
    Frame();
    EXPECT_TRUE(input.GetKeyDown(Key::W));
    EXPECT_TRUE(input.GetKey(Key::W));
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
    EXPECT_FALSE(input.GetKey(Key::Space));
    Frame();
    EXPECT_FALSE(input.GetKeyDown(Key::W));
    EXPECT_TRUE(input.GetKey(Key::W));
    PushKey(SDL_SCANCODE_W, false);
    PushKey(SDL_SCANCODE_CAPSLOCK, true);  // a key the game does not know
    Frame();
    EXPECT_TRUE(input.GetKeyUp(Key::W));
    EXPECT_FALSE(input.GetKey(Key::W));
    EXPECT_FALSE(input.GetKey(Key::Unknown));
}

TEST_F(InputTranslatorTest, ThePointerIsInRendererPixelsOnAHighDpiWindow) {
    struct Case {
        float scaleX, scaleY;
        int x, y;
        Vector2 pixels;
    };
    // In the last case 640 * 1.5 = 960 and 360 * 1.25 = 450, so each axis has its own scale.
    const Case cases[] = {{1, 1, 100, 50, {100, 50}},
                          {2, 2, 100, 50, {200, 100}},
                          {1.5f, 1.25f, 640, 360, {960, 450}}};
    for (const Case& c : cases) {
        translator.SetPixelScale(c.scaleX, c.scaleY);
        PushMotion(c.x, c.y);
        Frame();
        EXPECT_EQ(input.PointerPosition(), c.pixels) << c.scaleX;
        // The button event carries its own position, one window unit to the right, and must move
        // the pointer without a motion event: at scale 2, from 200 to 202.
        PushButton(SDL_BUTTON_RIGHT, true, c.x + 1, c.y);
        Frame();
        EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Right));
        EXPECT_EQ(input.PointerPosition(), c.pixels + Vector2(c.scaleX, 0));
        PushButton(SDL_BUTTON_RIGHT, false, c.x, c.y);
        Frame();
        EXPECT_TRUE(input.GetMouseButtonUp(MouseButton::Right));
    }
}

TEST_F(InputTranslatorTest, MouseButtonsMapAndMadeUpTouchClicksAreIgnored) {
    PushButton(SDL_BUTTON_LEFT, true, 10, 10);
    PushButton(SDL_BUTTON_MIDDLE, true, 10, 10);
    PushButton(SDL_BUTTON_X1, true, 10, 10);
    Frame();
    EXPECT_TRUE(input.GetMouseButton(MouseButton::Left));
    EXPECT_TRUE(input.GetMouseButton(MouseButton::Middle));
    EXPECT_FALSE(input.GetMouseButton(MouseButton::Right));
    // Neither the press nor the motion may count, so the pointer stays at (10, 10) from the real
    // clicks.
    PushButton(SDL_BUTTON_RIGHT, true, 500, 500, SDL_TOUCH_MOUSEID);
    PushMotion(600, 600, SDL_TOUCH_MOUSEID);
    Frame();
    EXPECT_FALSE(input.GetMouseButton(MouseButton::Right));
    EXPECT_EQ(input.PointerPosition(), Vector2(10, 10));
}

TEST_F(InputTranslatorTest, WheelStepsAddUpPerFrameWithFlippedWheelsTurnedRound) {
    for (float y : {1.0f, 2.0f}) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.preciseY = y;
        e.wheel.y = static_cast<Sint32>(y);
        Push(e);
    }
    // A flipped wheel counts the other way: 1 + 2 - 0.5 = 2.5. The whole-number y stays 0 here, so
    // the half step can only come from preciseY.
    SDL_Event flipped{};
    flipped.type = SDL_MOUSEWHEEL;
    flipped.wheel.preciseY = 0.5f;
    flipped.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Push(flipped);
    Frame();
    EXPECT_FLOAT_EQ(translator.WheelSteps(), 2.5f);
    Frame();
    EXPECT_FLOAT_EQ(translator.WheelSteps(), 0.0f);
}

TEST_F(InputTranslatorTest, FingersDriveTheTouchSticks) {
    translator.SetOutputSize({1000, 500});
    // Move centre, aim centre and radius, in output pixels.
    sticks.SetLayout({{100, 400}, {900, 400}, 50});
    translator.SetTouchSticks(&sticks, false);
    // 0.1 * 1000 and 0.8 * 500 give (100, 400), the stick's centre; the motion to x = 150 is one
    // full radius right, hence (1, 0).
    PushFinger(SDL_FINGERDOWN, 11, 0.1f, 0.8f);  // on the move stick
    PushFinger(SDL_FINGERMOTION, 11, 0.15f, 0.8f);
    PushFinger(SDL_FINGERDOWN, 12, 0.9f, 0.8f);  // on the aim stick
    // Y goes from 400 to 350, a full radius up the screen, which reads as +1.
    PushFinger(SDL_FINGERMOTION, 12, 0.9f, 0.7f);
    Frame();
    EXPECT_EQ(input.MoveStick().Direction(), Vector2(1, 0));
    EXPECT_EQ(input.AimStick().Direction(), Vector2(0, 1));
    PushFinger(SDL_FINGERUP, 12, 0.9f, 0.7f);
    Frame();
    EXPECT_FALSE(input.AimStick().IsHeld());
    EXPECT_TRUE(input.MoveStick().IsHeld());
}

TEST_F(InputTranslatorTest, AFingerOffTheSticksTapsWhereItIsAndLeavesTheSticksAlone) {
    translator.SetOutputSize({1000, 500});
    sticks.SetLayout({{100, 400}, {900, 400}, 50});
    translator.SetTouchSticks(&sticks, false);
    // Lands at (500, 450), far more than 50 pixels from either centre, so it acts as a left click
    // there.
    PushFinger(SDL_FINGERDOWN, 21, 0.5f, 0.9f);  // between the sticks
    PushFinger(SDL_FINGERDOWN, 22, 0.1f, 0.8f);  // on the move stick, while tapping
    Frame();
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Left));
    EXPECT_EQ(input.PointerPosition(), Vector2(500, 450));
    EXPECT_TRUE(input.MoveStick().IsHeld());
    EXPECT_FALSE(input.AimStick().IsHeld());
    // The pointer must keep following finger 21, to (520, 450), and not jump to this one at (300,
    // 100).
    PushFinger(SDL_FINGERDOWN, 23, 0.3f, 0.2f);  // a second tap waits for the first to end
    PushFinger(SDL_FINGERMOTION, 21, 0.52f, 0.9f);
    PushFinger(SDL_FINGERMOTION, 22, 0.15f, 0.8f);
    Frame();
    EXPECT_TRUE(input.GetMouseButton(MouseButton::Left));
    EXPECT_EQ(input.PointerPosition(), Vector2(520, 450));
    EXPECT_EQ(input.MoveStick().Direction(), Vector2(1, 0));
    PushFinger(SDL_FINGERUP, 23, 0.3f, 0.2f);
    PushFinger(SDL_FINGERUP, 21, 0.52f, 0.9f);
    Frame();
    EXPECT_TRUE(input.GetMouseButtonUp(MouseButton::Left));
    EXPECT_FALSE(input.GetMouseButton(MouseButton::Left));
    EXPECT_TRUE(input.MoveStick().IsHeld());
}

TEST_F(InputTranslatorTest, TheMouseStandsInForAFingerAndItsStickPressIsNoClick) {
    sticks.SetLayout({{100, 600}, {1180, 600}, 80});
    // With true the left mouse button acts as a finger; the finger tests pass false.
    translator.SetTouchSticks(&sticks, true);
    PushButton(SDL_BUTTON_LEFT, true, 1180, 600);
    // 80 pixels left of the aim centre, the whole radius.
    PushMotion(1100, 600);
    Frame();
    EXPECT_EQ(input.AimStick().Direction(), Vector2(-1, 0));
    EXPECT_FALSE(input.GetMouseButton(MouseButton::Left));
    PushButton(SDL_BUTTON_LEFT, false, 1100, 600);
    // Pressed again in the same frame as the release: the first press belonged to the stick, this
    // one is judged afresh by where it lands.
    PushButton(SDL_BUTTON_LEFT, true, 640, 200);  // off the sticks: a click
    Frame();
    EXPECT_FALSE(input.AimStick().IsHeld());
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Left));
}

TEST_F(InputTranslatorTest, ReleaseAllLetsGoOfKeysButtonsAndSticks) {
    translator.SetTouchSticks(&sticks, true);
    sticks.SetLayout({{100, 600}, {1180, 600}, 80});
    PushKey(SDL_SCANCODE_D, true);
    PushButton(SDL_BUTTON_RIGHT, true, 5, 5);
    // No output size is set here; the fractions are worked out for 1280 by 720 and put the finger
    // on the move centre (100, 600).
    PushFinger(SDL_FINGERDOWN, 3, 100.0f / 1280, 600.0f / 720);
    Frame();
    ASSERT_TRUE(input.GetKey(Key::D));
    ASSERT_TRUE(input.MoveStick().IsHeld());
    // No Frame follows, so the release has to take effect at once and without any up events.
    translator.ReleaseAll();
    EXPECT_FALSE(input.GetKey(Key::D));
    EXPECT_FALSE(input.GetMouseButton(MouseButton::Right));
    EXPECT_FALSE(input.MoveStick().IsHeld());
}

}  // namespace
}  // namespace tanks::frontend
