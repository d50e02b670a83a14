// The in-match menu: the Escape key, pausing and game speed, the score panel's order and
// texts, and the kill-feed lines and stat pop-ups.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "RecordingAdvertising.h"
#include "arms/sound/SoundManager.h"
#include "core/GameSetup.h"
#include "core/World.h"
#include "platform/Clock.h"
#include "ui/AddedStatElement.h"
#include "ui/IngameMenu.h"
#include "ui/KillInfoElement.h"
#include "ui/ScoreRow.h"

namespace tanks {
namespace {

// Checks the in-match menu through its public flags and texts, then the small elements it shows:
// score rows, kill lines and stat pop-ups. Update takes the seconds passed and the Escape key;
// pausing and speed act on the fixture's own Clock, and adverts are only recorded. No frame of the
// World is run, so each state comes from a direct call on the menu. The elements are tested alone,
// without the fixture.
class IngameMenuTest : public ::testing::Test {
protected:
    // Declaration order matters: the world is built from setup and context, and the menu from the
    // world, clock, sounds and adverts, so each must be declared before the object that takes it.
    GameSetup setup;
    BattleContext context;
    World world{setup, context};
    Clock clock;
    SoundManager sounds;
    RecordingAdvertising ads;
    IngameMenu menu{world, clock, sounds, ads};
};

TEST_F(IngameMenuTest, EscapeClosesTheScorePanelThenPausesThenResumes) {
    menu.ToggleKDPanel(true);
    // One Escape does one thing: with the score panel open it closes that panel and does not also
    // pause.
    menu.Update(0.0f, true);
    EXPECT_FALSE(menu.kdPanelShown);
    EXPECT_FALSE(menu.pausePanelShown);
    menu.Update(0.0f, true);
    EXPECT_TRUE(menu.pausePanelShown);
    EXPECT_FLOAT_EQ(clock.TimeScale(), 0.0f);
    menu.Update(0.0f, true);
    EXPECT_FALSE(menu.pausePanelShown);
    EXPECT_FLOAT_EQ(clock.TimeScale(), 1.0f);
}

TEST_F(IngameMenuTest, ResumingReturnsToNormalSpeed) {
    // A raised speed is deliberately in force before the pause: resuming must give 1, not bring
    // back 7.
    clock.SetTimeScale(7.0f);
    menu.PauseGameAction();
    EXPECT_TRUE(menu.resumeCornerShown);
    menu.ResumeGameAction();
    EXPECT_FLOAT_EQ(clock.TimeScale(), 1.0f);
    EXPECT_TRUE(menu.pauseCornerShown);
    EXPECT_TRUE(menu.joystickShown);
}

TEST_F(IngameMenuTest, GameSpeedStaysWithinOneToTen) {
    struct Case {
        float from;
        float step;
        float to;
        bool upUsable;
        bool downUsable;
    };
    // 9 + 2 = 11 is held at 10 and disables the faster button; 2 - 2 = 0 is held at 1, since 0
    // would stop the game, and disables the slower one. 3 + 2 = 5 is inside the range and leaves
    // both usable.
    for (const Case c : {Case{9.0f, 2.0f, 10.0f, false, true}, Case{2.0f, -2.0f, 1.0f, true, false},
                         Case{3.0f, 2.0f, 5.0f, true, true}}) {
        clock.SetTimeScale(c.from);
        menu.AddGameSpeed(c.step);
        EXPECT_FLOAT_EQ(clock.TimeScale(), c.to) << c.from;
        EXPECT_EQ(menu.spdUpUsable, c.upUsable) << c.from;
        EXPECT_EQ(menu.spdDownUsable, c.downUsable) << c.from;
    }
}

TEST_F(IngameMenuTest, PressRunsItsActionAfterATenthOfARealSecond) {
    int runs = 0;
    menu.Press([&runs] { ++runs; });
    // Adding 10 makes a wrongly accepted second press visible: the count would end at 10 or 11 in
    // place of 1.
    menu.Press([&runs] { runs += 10; });  // the blocker is up: ignored
    EXPECT_TRUE(menu.mainBlockShown);
    menu.Update(0.05f, false);
    EXPECT_EQ(runs, 0);
    menu.Update(0.06f, false);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(menu.mainBlockShown);
}

TEST_F(IngameMenuTest, FreeForAllScorePanelShowsNoTeamScores) {
    // Changed after the menu was built, so ShowKD must look at the mode of the shared setup when
    // it is called.
    setup.mode = GameMode::Survival;
    menu.ShowKD();
    EXPECT_EQ(menu.blueTeamScoreText, "");
    EXPECT_EQ(menu.redTeamScoreText, "");
    EXPECT_TRUE(menu.kdPanelShown);
}

TEST_F(IngameMenuTest, ResultPanels) {
    menu.ShowMatchResult(true);
    EXPECT_EQ(menu.matchResultText, "Win");
    menu.ShowMatchResult(false);
    EXPECT_EQ(menu.matchResultText, "Lost");
    // The status is a sign: 1 is won, -1 is lost and 0 is a draw.
    for (const auto& [status, text] : std::vector<std::pair<int, std::string>>{
             {1, "YOU WIN!"}, {-1, "YOU LOST!"}, {0, "DRAW!"}}) {
        menu.ShowGameResult(status);
        EXPECT_EQ(menu.gameResultText, text);
        // The match result must not stay up behind the game result.
        EXPECT_FALSE(menu.matchResultShown);
    }
}

TEST(ScoreOrderTest, MoreKillsFirstThenFewerDeaths) {
    struct Row {
        int kills;
        int deaths;
    };
    std::vector<Row> rows = {{3, 1}, {3, 0}, {5, 4}};
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        // std::sort needs a strict order, so RanksBefore must return false for two rows with equal
        // kills and deaths. Here 5/4 leads on kills, then 3/0 comes before 3/1 on deaths.
        return IngameMenu::RanksBefore(a.kills, a.deaths, b.kills, b.deaths);
    });
    EXPECT_EQ(rows[0].kills, 5);
    EXPECT_EQ(rows[1].deaths, 0);
    EXPECT_EQ(rows[2].deaths, 1);
}

TEST(ScoreRowTest, StatsShowAsPlainDecimals) {
    EXPECT_EQ(ScoreRow::PlainDecimal(103.0f), "103");
    EXPECT_EQ(ScoreRow::PlainDecimal(4.5f), "4.5");
    EXPECT_EQ(ScoreRow::PlainDecimal(9.0f), "9");
}

TEST(KillFeedTest, LineShowsBothNamesInTheirColoursAndGoesAfter405Seconds) {
    const Color blue{0, 0, 1, 1}, red{1, 0, 0, 1};
    KillInfoElement line;
    line.Init("Ada", blue, "Bob", red);
    EXPECT_EQ(line.Text(), "Ada destroyed Bob");
    EXPECT_EQ(line.KillerColor(), blue);
    EXPECT_EQ(line.VictimColor(), red);
    // Update returns whether the line is still on show: true at 4 s, false once the total reaches
    // 4.06 s.
    EXPECT_TRUE(line.Update(4.0f));
    EXPECT_FALSE(line.Update(0.06f));
}

// A name is shown as typed: markup in it is text, and it restyles neither name.
TEST(KillFeedTest, NamesHoldingMarkupStayPlainText) {
    const Color blue{0, 0, 1, 1}, red{1, 0, 0, 1};
    // Covers balanced, unbalanced and cut-off tags, a bare angle bracket and characters outside
    // ASCII. Colours are kept apart from the text, so none of these can alter them.
    for (const char* name :
         {"<color=#00FF00>Eve</color>", "</color><size=300%>x", "a<b>c", "<color=#", "Zoë ✓"}) {
        KillInfoElement line;
        line.Init(name, blue, "Bob", red);
        EXPECT_EQ(line.Killer(), name);
        EXPECT_EQ(line.Victim(), "Bob");
        EXPECT_EQ(line.KillerColor(), blue) << name;
        EXPECT_EQ(line.VictimColor(), red) << name;
        EXPECT_EQ(line.Text(), std::string(name) + " destroyed Bob");
    }
}

TEST_F(IngameMenuTest, LeavingRestartingAndAdvancingAskForAnInterstitial) {
    // Starts from a stopped clock as in a pause; leaving must set the speed back to 1, or whatever
    // runs next on this clock would stand still.
    clock.SetTimeScale(0.0f);
    menu.ToMenuAction();
    EXPECT_TRUE(menu.toMenuRequested);
    EXPECT_FLOAT_EQ(clock.TimeScale(), 1.0f);
    EXPECT_EQ(ads.requests, (std::vector<std::string>{"interstitial"}));
    menu.PauseGameAction();
    menu.ResumeGameAction();
    menu.AddGameSpeed(2.0f);
    menu.ToggleSound(false);
    menu.ToggleSound(true);
    EXPECT_EQ(ads.requests.size(), 1u) << "no advert while playing";
}

TEST(StatPopupTest, WholeGainsHaveNoDecimals) {
    AddedStatElement popup;
    popup.Init(0.03f, "Mov");
    // Label wraps the figure in size markup, while Number and Stat give the bare parts for a
    // reader that does its own styling.
    EXPECT_EQ(popup.Label(), "<size=120%>+0.03</size> Mov");
    EXPECT_EQ(popup.Number(), "+0.03");
    EXPECT_EQ(popup.Stat(), "Mov");
    // Init on a used pop-up replaces both its figure and its stat name.
    popup.Init(1.0f, "Atk");
    EXPECT_EQ(popup.Label(), "<size=120%>+1</size> Atk");
    EXPECT_TRUE(popup.Update(1.6f));
    EXPECT_FALSE(popup.Update(0.1f));
}

}  // namespace
}  // namespace tanks
