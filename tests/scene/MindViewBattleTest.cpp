// Looking into the bots' minds changes nothing: a seeded series with every tank's mind
// viewed after every frame plays exactly as the same series unwatched.
#include <gtest/gtest.h>

#include <vector>

#include "agent/Tank.h"
#include "brain/MindView.h"
#include "brain/MindViewBuilder.h"
#include "core/BattleFixture.h"
#include "core/World.h"
#include "scene/SeriesRunner.h"

namespace tanks::test {
namespace {

// What the views showed over the series, so that a test can tell they held something.
struct Seen {
    int targets = 0;       // views with a target marked in memory
    int searchNodes = 0;   // views with the nodes of a search
    int curves = 0;        // views with a corner curve on the route
    int pending = 0;       // views with a search still to come
    int arbitrations = 0;  // views of a brain waiting on its item search
};

class MindViewBattleTest : public BattleTest {
protected:
    // A seeded two-sides series; with `viewed`, every tank's mind is viewed every frame.
    SeriesReport Play(bool viewed, Seen& seen) {
        Random::Seed(11);
        Config::ResetBotNames();
        Clock::Main().Reset();
        setup.mode = GameMode::TwoSides;
        setup.redTeamNb = 3;
        setup.blueTeamNb = 3;
        setup.totalMatch = 2;
        scene = std::make_unique<BattleScene>(setup, BattleOptions{true, true});
        std::vector<MindView> views;
        SeriesOptions series;
        series.maxMatchTime = 300.0f;
        if (viewed) {
            series.afterEachFrame = [&] {
                const std::vector<Tank*>& tanks = scene->GetWorld().Entities();
                views.resize(tanks.size());
                for (std::size_t i = 0; i < tanks.size(); ++i) {
                    FillMindView(*tanks[i], views[i]);
                    Count(views[i], seen);
                }
            };
        }
        SeriesReport report = SeriesRunner(*scene, series).Run();
        scene.reset();
        return report;
    }

    static void Count(const MindView& view, Seen& seen) {
        for (const MindView::MemoryEntry& entry : view.memory) {
            seen.targets += entry.target ? 1 : 0;
        }
        seen.searchNodes += view.searchNodes.empty() ? 0 : 1;
        for (const MindView::Segment& segment : view.segments) {
            seen.curves += segment.IsCurve() ? 1 : 0;
        }
        seen.pending += view.searchPending ? 1 : 0;
        seen.arbitrations += view.arbitrating ? 1 : 0;
    }
};

TEST_F(MindViewBattleTest, ViewingEveryMindEveryFrameLeavesTheBattleAsItWas) {
    Seen unused;
    const SeriesReport plain = Play(false, unused);
    Seen seen;
    const SeriesReport viewed = Play(true, seen);

    EXPECT_EQ(viewed.killFeed, plain.killFeed);
    EXPECT_EQ(viewed.result, plain.result);
    EXPECT_EQ(viewed.blueScore, plain.blueScore);
    EXPECT_EQ(viewed.redScore, plain.redScore);
    ASSERT_EQ(viewed.matches.size(), plain.matches.size());
    for (std::size_t i = 0; i < plain.matches.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(viewed.matches[i].winner, plain.matches[i].winner);
        EXPECT_EQ(viewed.matches[i].time, plain.matches[i].time);
        ASSERT_EQ(viewed.matches[i].tanks.size(), plain.matches[i].tanks.size());
        for (std::size_t t = 0; t < plain.matches[i].tanks.size(); ++t) {
            const TankReport& a = viewed.matches[i].tanks[t];
            const TankReport& b = plain.matches[i].tanks[t];
            SCOPED_TRACE(b.name);
            EXPECT_EQ(a.shots, b.shots);
            EXPECT_EQ(a.hits, b.hits);
            EXPECT_EQ(a.kills, b.kills);
            EXPECT_EQ(a.deaths, b.deaths);
            EXPECT_EQ(a.damageDealt, b.damageDealt);
            EXPECT_EQ(a.damageTaken, b.damageTaken);
            EXPECT_EQ(a.healthPicked, b.healthPicked);
            EXPECT_EQ(a.weaponsPicked, b.weaponsPicked);
        }
    }
    // The views were not empty: they showed targets, searches, curves and waiting brains.
    EXPECT_GT(seen.targets, 0);
    EXPECT_GT(seen.searchNodes, 0);
    EXPECT_GT(seen.curves, 0);
    EXPECT_GT(seen.pending, 0);
    EXPECT_GT(seen.arbitrations, 0);
}

}  // namespace
}  // namespace tanks::test
