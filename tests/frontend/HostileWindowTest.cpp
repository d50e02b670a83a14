// A battle in a window that the player treats roughly: the window shrunk to one pixel,
// minimised, or left with alt-tab while a key is held. The game follows the window the way
// the game program does (the camera, the pointer mapping and the touch sticks take the new
// output size; losing focus releases every key and pauses the battle) and plays on after.
#include <SDL.h>

#include <cmath>
#include "BattleWindowFixture.h"
#include "SyntheticInput.h"

#include "agent/Tank.h"
#include "core/World.h"
#include "frontend/TouchSticks.h"
#include "platform/Clock.h"
#include "ui/IngameMenu.h"

namespace tanks::frontend::testing {
namespace {

class HostileWindowTest : public BattleWindowTest {
protected:
    // What the game does on a resize: everything sized to the output follows it.
    void FollowOutput(PixelSize output) {
        camera.SetViewport(output);
        translator.SetOutputSize(output);
        sticks.SetLayout(TouchSticks::LayoutFor(output));
    }
    void WindowEvent(SDL_WindowEventID id, int width = 0, int height = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(&window->Handle());
        e.window.event = static_cast<Uint8>(id);
        e.window.data1 = width;
        e.window.data2 = height;
        lastSignal = window->HandleEvent(e);
    }
    void DrawWithSticks() {
        session->Draw(*canvas, &sticks);
        canvas->Flush();
    }
    Tank& Player() { return *session->Scene().GetWorld().UserEntity(); }

    TouchSticks sticks{Input::Main().MoveStick(), Input::Main().AimStick()};
    WindowSignal lastSignal = WindowSignal::None;
};

TEST_F(HostileWindowTest, AOnePixelOutputStillDrawsAndThePlayGoesOnAtFullSizeAfter) {
    Start(0, ControlScheme::Touch, true);
    for (PixelSize size : {PixelSize{1, 1}, PixelSize{1, 720}, PixelSize{1280, 1}}) {
        FollowOutput(size);
        for (int i = 0; i < 30; ++i) {
            translator.BeginFrame();
            session->Update(kStep, 0.0f);
            DrawWithSticks();
        }
        EXPECT_TRUE(std::isfinite(camera.ScreenToWorld({0.5f, 0.5f}).x)) << size.width;
        EXPECT_TRUE(std::isfinite(camera.PixelsPerUnit())) << size.width;
    }
    FollowOutput(window->OutputSize());
    const float before = Clock::Main().Time();
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_GT(Clock::Main().Time(), before);
    EXPECT_TRUE(std::isfinite(Player().Pos().x));
}

TEST_F(HostileWindowTest, MinimisedAndRestoredTheWindowKeepsItsSize) {
    Start(0, ControlScheme::Keyboard, false);
    const PixelSize output = window->OutputSize();
    Frame();
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(lastSignal, WindowSignal::Minimised);
    EXPECT_TRUE(window->IsMinimised());
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(lastSignal, WindowSignal::Restored);
    EXPECT_FALSE(window->IsMinimised());
    EXPECT_EQ(window->OutputSize().width, output.width);
    EXPECT_EQ(window->OutputSize().height, output.height);
    FollowOutput(window->OutputSize());
    for (int i = 0; i < 10; ++i)
        Frame();
}

TEST_F(HostileWindowTest, AltTabWithAKeyHeldReleasesItAndPausesTheBattle) {
    Start(0, ControlScheme::Keyboard, false);
    Frame();
    SyntheticInput(window->Handle()).Key(SDL_SCANCODE_W, true);
    for (int i = 0; i < 20; ++i)
        Frame();
    // Focus goes to another window while W is still down; its key-up never comes.
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_EQ(lastSignal, WindowSignal::FocusLost);
    translator.ReleaseAll();
    session->Pause();
    const Vector2 whereLeft = Player().Pos();
    const float timeLeft = Clock::Main().Time();
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_TRUE(session->IsPaused());
    EXPECT_EQ(Clock::Main().Time(), timeLeft);
    EXPECT_EQ(Player().Pos().x, whereLeft.x);
    EXPECT_EQ(Player().Pos().y, whereLeft.y);
    // Back in the game and unpaused, the tank does not drive on by itself.
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    session->Scene().Menu().ResumeGameAction();  // the in-match menu's resume button
    ASSERT_FALSE(session->IsPaused());
    for (int i = 0; i < 40; ++i)
        Frame();
    EXPECT_GT(Clock::Main().Time(), timeLeft);
    EXPECT_LT((Player().Pos() - whereLeft).Length(), 0.05f);
}

}  // namespace
}  // namespace tanks::frontend::testing
