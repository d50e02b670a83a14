// Whole series played by bots alone on the test arena: they end, the menu shows the
// result, and a seeded run repeats exactly.
#include <gtest/gtest.h>

#include "agent/Tank.h"
#include "core/BattleFixture.h"
#include "core/World.h"
#include "scene/SeriesRunner.h"
#include "ui/IngameMenu.h"

namespace tanks::test {
namespace {

class BattleSeriesTest : public BattleTest {
protected:
    // Seed, names and clock are reset before Load so that each call builds its battle from the
    // same state, even the second call within one test. The seed set by SetUp is replaced here.
    // The scene stays loaded after the return, so a test can still inspect its world and menu.
    SeriesReport Play() {
        Random::Seed(11);
        Config::ResetBotNames();
        Clock::Main().Reset();
        Load({true, true});
        SeriesOptions options;
        options.maxMatchTime = 600.0f;
        SeriesReport report = SeriesRunner(*scene, options).Run();
        return report;
    }
};

// Three against three gives six tanks in each match. Every match must have a winning side, so the
// two scores add up to the two matches played.
TEST_F(BattleSeriesTest, TwoSidesSeriesIsPlayedToItsEnd) {
    setup.mode = GameMode::TwoSides;
    setup.redTeamNb = 3;
    setup.blueTeamNb = 3;
    setup.totalMatch = 2;
    const SeriesReport report = Play();
    ASSERT_EQ(report.matches.size(), 2u);
    for (const MatchReport& match : report.matches) {
        EXPECT_TRUE(match.ended);
        EXPECT_TRUE(match.winner == "Red" || match.winner == "Blue");
        EXPECT_EQ(match.tanks.size(), 6u);
    }
    EXPECT_FALSE(report.result.empty());
    EXPECT_EQ(report.blueScore + report.redScore, 2);
    EXPECT_GE(report.killFeed.size(), 6u);  // at least one whole side, twice
    // Each kill of the feed is listed again, in the same order, with its match and weapon.
    ASSERT_EQ(report.kills.size(), report.killFeed.size());
    for (std::size_t i = 0; i < report.kills.size(); ++i) {
        const KillReport& kill = report.kills[i];
        EXPECT_EQ(kill.killer + " destroyed " + kill.victim, report.killFeed[i]);
        EXPECT_TRUE(IsWeapon(static_cast<ItemType>(kill.weapon))) << kill.weapon;
        // Match numbers start at 0 and may not go back along the list. With the first kill in
        // match 0 and the last in match 1, both matches are covered.
        EXPECT_GE(kill.match, i == 0 ? 0 : report.kills[i - 1].match);
    }
    EXPECT_EQ(report.kills.front().match, 0);
    EXPECT_EQ(report.kills.back().match, 1);
    EXPECT_TRUE(report.stuck.empty());
    EXPECT_TRUE(scene->Menu().gameResultShown);
}

// Six tanks with one survivor mean five deaths, and each must appear as one line in the kill feed.
TEST_F(BattleSeriesTest, SurvivalEndsWithOneTankLeft) {
    setup.mode = GameMode::Survival;
    setup.totalPlayer = 6;
    const SeriesReport report = Play();
    ASSERT_EQ(report.matches.size(), 1u);
    ASSERT_TRUE(report.matches[0].ended);
    int alive = 0;
    // The report does not supply this count; it is taken from the world of the scene that Play
    // left loaded.
    for (const Tank* bot : scene->GetWorld().Entities()) {
        alive += bot->IsAlive() ? 1 : 0;
    }
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(report.killFeed.size(), 5u);
}

// Times are compared exactly, without a tolerance, since the same seed must give the same frames.
TEST_F(BattleSeriesTest, SeededSeriesRepeatsExactly) {
    setup.mode = GameMode::Survival;
    setup.totalPlayer = 5;
    const SeriesReport first = Play();
    // The first battle is destroyed before the second is set up. Load alone would construct the
    // new scene while the old one still existed.
    scene.reset();
    const SeriesReport second = Play();
    EXPECT_EQ(first.killFeed, second.killFeed);
    ASSERT_EQ(first.matches.size(), second.matches.size());
    EXPECT_EQ(first.matches[0].time, second.matches[0].time);
}

}  // namespace
}  // namespace tanks::test
