// The kill feed and stat pop-ups on screen: what the heads-up display reports becomes
// lines and pop-ups, the oldest give way, and each goes when its animation ends.
#include "ui/HudFeed.h"

#include <gtest/gtest.h>

#include <string>

#include "agent/Tank.h"
#include "agent/TankTestWorld.h"
#include "vocabulary/Config.h"

namespace tanks {
namespace {

using testing::TankTestWorld;

// Follows a report from the heads-up display into HudFeed. Kills and stat gains are first queued
// in battle.hud; HudFeed::Update empties those queues into its own lists and ages the entries it
// holds. The tests therefore report first, collect with an update of zero seconds, and pass
// further time only to see entries expire.
TEST(HudFeed, KillsBecomeLinesWithNamesAsTypedAndGoAfter405Seconds) {
    TankTestWorld battle;
    Tank& killer = battle.Add({0.0f, 0.0f}, Team::Red);
    Tank& victim = battle.Add({2.0f, 0.0f}, Team::Blue);
    killer.SetName("</color><color=#00FF00>Eve");
    HudFeed feed;
    battle.hud.Killed(killer, victim);
    feed.Update(battle.hud, 0.0f);
    ASSERT_EQ(feed.Lines().size(), 1u);
    const KillInfoElement& line = feed.Lines().front();
    EXPECT_EQ(line.Killer(), "</color><color=#00FF00>Eve");
    EXPECT_EQ(line.KillerColor(), Config::GetColor(Team::Red));
    EXPECT_EQ(line.Victim(), victim.Name());
    EXPECT_EQ(line.VictimColor(), Config::GetColor(Team::Blue));
    EXPECT_TRUE(battle.hud.KillInfos().empty()) << "each report is taken once";
    // 4 s keeps the line; another 0.06 s makes 4.06 s, just past its 4.05 s life.
    feed.Update(battle.hud, 4.0f);
    EXPECT_EQ(feed.Lines().size(), 1u);
    feed.Update(battle.hud, 0.06f);
    EXPECT_TRUE(feed.Lines().empty());
}

TEST(HudFeed, TheOldestLineGivesWayWhenTheFeedIsFull) {
    TankTestWorld battle;
    Tank& killer = battle.Add({0.0f, 0.0f}, Team::Red);
    Tank& victim = battle.Add({2.0f, 0.0f}, Team::Blue);
    HudFeed feed;
    for (std::size_t i = 0; i < HudFeed::kMaxLines + 2; ++i) {
        // The same tank is renamed between reports, so each report must hold the name as it was at
        // the kill.
        victim.SetName("Bob" + std::to_string(i));
        battle.hud.Killed(killer, victim);
    }
    // A single update receives two lines more than fit, so Bob0 and Bob1 are dropped within that
    // one call and Bob2 leads.
    feed.Update(battle.hud, 0.0f);
    ASSERT_EQ(feed.Lines().size(), HudFeed::kMaxLines);
    EXPECT_EQ(feed.Lines().front().Victim(), "Bob2");
    EXPECT_EQ(feed.Lines().back().Victim(), "Bob" + std::to_string(HudFeed::kMaxLines + 1));
}

TEST(HudFeed, StatGainsBecomePopUpsThatGoAfter165Seconds) {
    TankTestWorld battle;
    HudFeed feed;
    battle.hud.StatGained(0.03f, "Mov");
    battle.hud.StatGained(1.0f, "Atk");
    feed.Update(battle.hud, 0.0f);
    ASSERT_EQ(feed.PopUps().size(), 2u);
    EXPECT_EQ(feed.PopUps()[0].Number(), "+0.03");
    EXPECT_EQ(feed.PopUps()[1].Number(), "+1");
    EXPECT_EQ(feed.PopUps()[1].Stat(), "Atk");
    // 1.6 s is within the 1.65 s life; 1.7 s in total is past it.
    feed.Update(battle.hud, 1.6f);
    EXPECT_EQ(feed.PopUps().size(), 2u);
    feed.Update(battle.hud, 0.1f);
    EXPECT_TRUE(feed.PopUps().empty());
}

}  // namespace
}  // namespace tanks
