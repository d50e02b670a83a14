// A battle that has settled allocates nothing per frame: twelve bots fighting a free-for-all
// on the largest map (90 x 60), once every pool, list and table has grown to its size.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "agent/Tank.h"
#include "alloc/AllocationWatch.h"
#include "core/GameSetup.h"
#include "core/World.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "scene/BattleScene.h"
#include "vocabulary/Config.h"

namespace tanks::test {
namespace {

// At this step the warm-up lasts 10 seconds of play and the watched part 15.
constexpr float FrameDelta = 1.0f / 60.0f;
// Long enough for every tank to have fired, been hit, planned paths and changed its mind.
constexpr int WarmUpFrames = 600;
constexpr int WatchedFrames = 900;

struct SteadyBattle {
    std::uint32_t seed;
    GameDifficulty difficulty;
    friend void PrintTo(const SteadyBattle& c, std::ostream* os) {
        *os << "seed " << c.seed
            << (c.difficulty == GameDifficulty::Easy     ? " easy"
                : c.difficulty == GameDifficulty::Normal ? " normal"
                                                         : " hard");
    }
};

class SteadyBattleFrame : public ::testing::TestWithParam<SteadyBattle> {
protected:
    // The generator, bot names, clock and input are shared by the whole program, so they are reset
    // before the scene is built; otherwise an earlier test could change how this battle runs.
    void SetUp() override {
        Random::Seed(GetParam().seed);
        Config::ResetBotNames();
        Clock::Main().Reset();
        Input::Main().Reset();
        setup.mode = GameMode::Survival;
        // Together with the map, this sets the load under test: twelve tanks, no teams and
        // field-of-view hiding turned off.
        setup.totalPlayer = 12;
        setup.mapIdx = 7;
        setup.difficulty = GetParam().difficulty;
        setup.hasFOV = false;
        scene = std::make_unique<BattleScene>(setup, BattleOptions{true, true});
    }
    // The scene goes first, while the clock and input still hold the state it ran with; then both
    // are reset for the next test.
    void TearDown() override {
        scene.reset();
        Input::Main().Reset();
        Clock::Main().Reset();
    }
    void Play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            scene->Frame(FrameDelta);
        }
    }
    // Counts the survivors, so the test can tell a running fight from one that is over.
    int TanksAlive() const {
        int alive = 0;
        for (const Tank* tank : scene->GetWorld().Entities()) {
            alive += tank->IsAlive() ? 1 : 0;
        }
        return alive;
    }

    GameSetup setup;
    std::unique_ptr<BattleScene> scene;
};

TEST_P(SteadyBattleFrame, AllocatesNothing) {
    Play(WarmUpFrames);
    std::uint64_t allocations = 0;
    std::uint64_t bytes = 0;
    std::string stacks;
    {
        // The watch opens after the warm-up, so building the scene and growing its containers are
        // not counted.
        AllocationWatch watch;
        Play(WatchedFrames);
        // The results are copied out and checked after the scope, because failure messages
        // allocate too. With no allocations, the text of stacks is empty.
        allocations = watch.Count();
        bytes = watch.Bytes();
        stacks = watch.FirstStacks();
    }
    // Zero allocations would mean little if the match had ended, so at least two tanks must still
    // be alive after the last frame.
    ASSERT_GE(TanksAlive(), 2) << "the match ended while it was watched";
    EXPECT_EQ(allocations, 0u) << bytes << " bytes in " << WatchedFrames << " frames; first:\n"
                               << stacks;
}

// Each difficulty is played once, with its own seed.
INSTANTIATE_TEST_SUITE_P(LargestMap, SteadyBattleFrame,
                         ::testing::Values(SteadyBattle{1, GameDifficulty::Normal},
                                           SteadyBattle{2, GameDifficulty::Hard},
                                           SteadyBattle{3, GameDifficulty::Easy}),
                         [](const ::testing::TestParamInfo<SteadyBattle>& battle) {
                             // The name is made from the seed alone, so the seeds must differ,
                             // even between difficulties.
                             return "Seed" + std::to_string(battle.param.seed);
                         });

}  // namespace
}  // namespace tanks::test
