// Resident memory stays flat over a series: a shorter form of bench/series_memory (which
// plays 1000 matches). After 40 matches the process holds at most 5 % more than after 10,
// so nothing is kept per match (items of ended matches, feed lines, reports). Under a
// sanitizer the allocator holds freed memory back on purpose, so the check is left out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "core/GameSetup.h"
#include "core/World.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "scene/BattleScene.h"
#include "ui/UserInfo.h"
#include "vocabulary/Config.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TANKS_SANITIZED 1
#else
#define TANKS_SANITIZED 0
#endif

namespace tanks::test {
namespace {

constexpr float FrameDelta = 1.0f / 60.0f;
constexpr float MatchLimit = 90.0f;  // game seconds
constexpr int FirstMatches = 10;
constexpr int AllMatches = 40;

// [Units: KiB]
long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

TEST(SeriesMemory, ResidentMemoryAfterManyMatchesStaysWithinFivePercentOfTheTenth) {
    if (TANKS_SANITIZED)
        GTEST_SKIP() << "the sanitizer's allocator keeps freed memory in quarantine";
    Random::Seed(5);
    Config::ResetBotNames();
    Clock::Main().Reset();
    GameSetup setup;
    setup.mode = GameMode::Survival;
    setup.totalPlayer = 8;
    setup.mapIdx = 6;
    setup.totalMatch = AllMatches;
    BattleScene battle(setup, BattleOptions{true, true});
    long afterFirst = 0;
    for (int match = 0; match < AllMatches; ++match) {
        if (match > 0)
            battle.GetWorld().NextMatch();
        for (float t = 0.0f; !battle.GetWorld().HasShownMatch() && t < MatchLimit;
             t += FrameDelta) {
            battle.Frame(FrameDelta);
            battle.Hud().TakeKillInfos();  // read as a display would
            battle.Hud().TakeAddedStats();
        }
        if (match + 1 == FirstMatches)
            afterFirst = ResidentKiB();
    }
    long afterAll = ResidentKiB();
    EXPECT_LE(afterAll, afterFirst + afterFirst / 20)
        << "after " << FirstMatches << " matches " << afterFirst << " KiB, after " << AllMatches
        << " " << afterAll << " KiB";
}

}  // namespace
}  // namespace tanks::test
