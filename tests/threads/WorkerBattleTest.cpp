// A whole battle with its searches on the path worker thread, as the game runs it (not in
// lockstep), for ThreadSanitizer: twelve bots on the small arena plan paths and look for
// items while matches end, the next match begins and the series restarts, each of which
// resets every tank and re-creates the items the worker reads.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "agent/Tank.h"
#include "brain/MindView.h"
#include "brain/MindViewBuilder.h"
#include "core/GameSetup.h"
#include "core/World.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "scene/BattleScene.h"
#include "space/nav/PathManager.h"
#include "vocabulary/Config.h"

namespace tanks {
namespace {

constexpr float FrameDelta = 1.0f / 60.0f;
constexpr int FramesPerRound = 1200;  // 20 game seconds
constexpr int Rounds = 6;

// Twelve bots on the small arena, on a fresh seeded run.
GameSetup TwelveBots(std::uint32_t seed) {
    Random::Seed(seed);
    Config::ResetBotNames();
    Clock::Main().Reset();
    GameSetup setup;
    setup.mode = GameMode::Survival;
    setup.totalPlayer = 12;
    setup.mapIdx = 6;
    return setup;
}

TEST(WorkerBattle, SearchesOnTheWorkerSurviveNextMatchesAndRestarts) {
    GameSetup setup = TwelveBots(21);
    setup.totalMatch = 3;
    BattleScene battle(setup, BattleOptions{false, true});
    ASSERT_EQ(battle.Paths().GetMode(), PathManager::Mode::Worker);
    long searchesBefore = 0;
    for (int round = 0; round < Rounds; ++round) {
        for (int frame = 0; frame < FramesPerRound; ++frame) {
            battle.Frame(FrameDelta);
        }
        long searches = battle.Paths().SearchesDone();
        EXPECT_GT(searches, searchesBefore) << "no search ran in round " << round;
        searchesBefore = searches;
        if (round % 2 == 0) {
            battle.GetWorld().NextMatch();
        } else {
            battle.GetWorld().Restart();
        }
    }
    // Every bot plans many times a match: far more searches than tanks.
    EXPECT_GT(battle.Paths().SearchesDone(), 20L * setup.totalPlayer);
}

// The debug overlay's read of a mind, every tank every frame, while the worker delivers
// searches to the same planners: the search's nodes and figures and the pending flag are
// read as the worker writes them.
TEST(WorkerBattle, MindsAreViewedWhileTheWorkerDeliversTheirSearches) {
    GameSetup setup = TwelveBots(22);
    BattleScene battle(setup, BattleOptions{false, true});
    const std::vector<Tank*>& tanks = battle.GetWorld().Entities();
    std::vector<MindView> views(tanks.size());
    int withNodes = 0;
    for (int frame = 0; frame < FramesPerRound; ++frame) {
        battle.Frame(FrameDelta);
        for (std::size_t i = 0; i < tanks.size(); ++i) {
            FillMindView(*tanks[i], views[i]);
            withNodes += views[i].searchNodes.empty() ? 0 : 1;
        }
    }
    EXPECT_GT(withNodes, 0);
}

}  // namespace
}  // namespace tanks
