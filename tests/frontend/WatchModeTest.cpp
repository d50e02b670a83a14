// Watch mode in the window: every tank is a bot, the camera and speed controls are there
// from the start, and a watched series runs at speed 10 to its result.
#include <gtest/gtest.h>

#include "BattleWindowFixture.h"
#include "agent/Tank.h"
#include "core/World.h"
#include "ui/IngameMenu.h"
#include "ui/UserInput.h"

namespace tanks::frontend::testing {
namespace {

class WatchModeTest : public BattleWindowTest {
protected:
    // Clock and bot names are shared by the whole process, so they are reset before each battle.
    // The request is turned into a watched one and applied to the setup before the session is
    // built from both. Two matches make the series short but still cross from one match to the
    // next.
    void Watch() {
        Clock::Main().Reset();
        Config::ResetBotNames();
        setup.mapIdx = 0;
        setup.mode = GameMode::Survival;
        setup.totalPlayer = 4;
        setup.totalMatch = 2;
        BattleRequest request;
        request.seed = 3;
        request = WatchRequest(request);
        ApplyRequest(setup, request);
        session = std::make_unique<BattleSession>(setup, PrepareBattle(request),
                                                  ControlScheme::Keyboard, Input::Main(), camera);
    }
    const Tank* Followed() const { return session->View().Followed(); }
};

TEST_F(WatchModeTest, AWatchedSeriesAtSpeedTenRunsToItsResult) {
    Watch();
    BattleScene& scene = session->Scene();
    EXPECT_TRUE(scene.GetWorld().UserDrivenByBot());
    EXPECT_TRUE(scene.Controls().SwitchCamActionsShown());
    EXPECT_TRUE(scene.Menu().speedUpPanelShown);
    scene.Menu().AddGameSpeed(20.0f);  // held at the top speed
    EXPECT_EQ(Clock::Main().TimeScale(), 10.0f);
    // The frame limit turns a battle that never ends into a failed test instead of a hang. Nobody
    // is there to press the button between matches, so the loop does it.
    for (int frame = 0; frame < 20000 && !scene.Menu().gameResultShown; ++frame) {
        if (scene.Menu().matchResultShown && !scene.Menu().gameResultShown)
            scene.Menu().NextMatchAction();
        Frame();
    }
    EXPECT_TRUE(scene.Menu().gameResultShown);
    EXPECT_EQ(scene.GetWorld().MatchesFinished(), 2);
    EXPECT_FALSE(scene.Menu().gameResultText.empty());
}

TEST_F(WatchModeTest, PauseHoldsTheBattleAndTheCameraCyclesThroughTheTanks) {
    Watch();
    BattleScene& scene = session->Scene();
    Frame();
    // A frame runs before each look at the followed tank, so that the click has been handled. One
    // step on and one step back must end on the same tank.
    const Tank* first = Followed();
    scene.Controls().ClickNextBot();
    Frame();
    EXPECT_NE(Followed(), first);
    scene.Controls().ClickPrevBot();
    Frame();
    EXPECT_EQ(Followed(), first);

    session->Pause();
    // Read after the pause with no frame between, so the times must match exactly. Resuming and
    // running as many frames again shows that it was the pause that held the clock.
    const float before = Clock::Main().Time();
    for (int frame = 0; frame < 30; ++frame)
        Frame();
    EXPECT_EQ(Clock::Main().Time(), before);
    scene.Menu().ResumeGameAction();
    for (int frame = 0; frame < 30; ++frame)
        Frame();
    EXPECT_GT(Clock::Main().Time(), before);
}

}  // namespace
}  // namespace tanks::frontend::testing
