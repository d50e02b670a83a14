// The path worker under load, for ThreadSanitizer: many planners asking for positions
// and items while the frame thread polls them, reads their paths, moves the bots,
// toggles, adds, frees and replaces items and retires planners; managers destroyed
// mid-flight; and two managers searching two maps at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arms/triggers/TriggerHealthGiver.h"
#include "arms/triggers/TriggerSystem.h"
#include "arms/triggers/TriggerWeaponGiver.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "space/NavBattle.h"

namespace tanks {
namespace {

using test::NavArena;
using test::RecordingBot;

// A 40 x 24 arena with a few wall blocks.
std::vector<std::string> StressRows() {
    std::vector<std::string> rows(24, std::string(40, '.'));
    for (int y = 4; y < 20; ++y) {
        rows[static_cast<std::size_t>(y)][12] = '#';
        rows[static_cast<std::size_t>(y)][27] = '#';
    }
    for (int x = 14; x < 26; ++x)
        rows[11][static_cast<std::size_t>(x)] = '#';
    return rows;
}

class PathWorkerStressTest : public ::testing::Test {
protected:
    PathWorkerStressTest() : arena(StressRows()) {
        Random::Seed(11);
        ReplaceItems(false);
    }
    Vector2 RandomPoint() const {
        return {Random::Range(-21.0f, 21.0f), Random::Range(-13.0f, 13.0f)};  // some off grid
    }
    void AddHealth(int x, int y) {
        auto item = std::make_unique<TriggerHealthGiver>(NewObject());
        item->Setup(30.0f, arena.Centre(x, y), arena.At(x, y)->id);
        item->SetActive();
        items.push_back(item.get());
        triggers.Register(std::move(item));
    }
    void AddWeapon(int x, int y) {
        auto item = std::make_unique<TriggerWeaponGiver>(NewObject());
        item->Setup(ItemType::Rocket, arena.Centre(x, y), arena.At(x, y)->id);
        items.push_back(item.get());
        triggers.Register(std::move(item));
    }
    // Frees every item and registers a new set at the same places, weapons first or last.
    void ReplaceItems(bool weaponsFirst) {
        triggers.Reset();
        items.clear();
        objects.clear();
        if (weaponsFirst)
            AddWeapons();
        for (int i = 0; i < 6; ++i)
            AddHealth(3 + i * 6, 2 + (i % 3) * 8);
        if (!weaponsFirst)
            AddWeapons();
    }
    void AddWeapons() {
        for (int i = 0; i < 4; ++i)
            AddWeapon(5 + i * 9, 21 - (i % 2) * 16);
    }
    SceneObject& NewObject() {
        objects.push_back(std::make_unique<SceneObject>("Item"));
        return *objects.back();
    }
    // One frame of the frame thread: every bot polls, reads its path and maybe asks again.
    void Frame(std::vector<std::unique_ptr<RecordingBot>>& bots, int frame) {
        for (auto& bot : bots) {
            if (bot == nullptr)
                continue;
            bot->planner->UpdateGame();
            const std::vector<Vector2> path = bot->planner->GetPath();
            const float cost = bot->planner->GetPathCost();
            EXPECT_TRUE(cost == -999.0f || cost >= 0.0f);
            (void)path;
            if (Random::Range(0, 4) == 0) {
                bot->SetPos(RandomPoint());
                if (Random::Range(0, 3) == 0) {
                    bot->planner->RequestPathTo(Random::Range(0, 2) == 0 ? ItemType::Health
                                                                         : ItemType::RailGun);
                } else {
                    bot->planner->RequestPathTo(RandomPoint());
                }
            }
        }
        // The trigger list changes while the worker gathers candidates.
        Trigger* item = items[static_cast<std::size_t>(frame) % items.size()];
        if (item->IsActive()) {
            item->SetInactive();
        } else {
            item->SetActive();
        }
        if (frame % 50 == 0)
            AddWeapon(1 + frame / 50, 1);
    }

    NavArena arena;
    std::vector<std::unique_ptr<SceneObject>> objects;
    TriggerSystem triggers;
    std::vector<Trigger*> items;
};

TEST_F(PathWorkerStressTest, ManyPlannersAndRequestsWhileTheFrameThreadReadsAndChanges) {
    auto manager = std::make_unique<PathManager>(PathManager::Mode::Worker);
    manager->SetItemSource(&triggers);
    manager->Start();
    std::vector<std::unique_ptr<RecordingBot>> bots;
    for (int i = 0; i < 24; ++i)
        bots.push_back(std::make_unique<RecordingBot>(*manager, arena, RandomPoint()));
    int received = 0;
    for (int frame = 0; frame < 400; ++frame) {
        Frame(bots, frame);
        if (frame % 40 == 39) {  // a bot leaves with its searches still queued
            bots[static_cast<std::size_t>(frame / 40)].reset();
        }
    }
    manager->Flush();
    for (auto& bot : bots) {
        if (bot == nullptr)
            continue;
        bot->planner->UpdateGame();
        received += static_cast<int>(bot->reports.size());
    }
    EXPECT_GT(received, 0);
    // Shut down with a full queue: the worker ends after the search in hand.
    for (auto& bot : bots) {
        if (bot != nullptr) {
            for (int k = 0; k < 10; ++k)
                bot->planner->RequestPathTo(RandomPoint());
        }
    }
    manager.reset();  // the bots go after it, their planners detached
}

TEST_F(PathWorkerStressTest, ManagersDestroyedMidFlightOneAfterAnother) {
    for (int round = 0; round < 20; ++round) {
        auto manager = std::make_unique<PathManager>(PathManager::Mode::Worker);
        manager->SetItemSource(&triggers);
        manager->Start();
        std::vector<std::unique_ptr<RecordingBot>> bots;
        for (int i = 0; i < 8; ++i) {
            bots.push_back(std::make_unique<RecordingBot>(*manager, arena, RandomPoint()));
            for (int k = 0; k < 5; ++k) {
                bots.back()->planner->RequestPathTo(k % 2 == 0 ? ItemType::Health
                                                               : ItemType::Shotgun);
                bots.back()->planner->RequestPathTo(RandomPoint());
            }
        }
        Frame(bots, round);
        if (round % 2 == 0) {
            bots.clear();  // planners first: each withdraws its searches
        }
        manager.reset();  // then the manager, with requests still queued
    }
    SUCCEED();
}

// The frame thread frees every item and registers a new set, in the other order, while
// the bots keep asking for items: an answer's handle either finds nothing (its item was
// freed) or finds the very trigger it was taken from, of the family asked for. Asked
// after the last replacement, every bot gets an item that is there.
TEST_F(PathWorkerStressTest, ItemsFreedAndReplacedWhileTheWorkerSearches) {
    auto manager = std::make_unique<PathManager>(PathManager::Mode::Worker);
    manager->SetItemSource(&triggers);
    manager->Start();
    std::vector<std::unique_ptr<RecordingBot>> bots;
    std::vector<ItemType> asked;
    for (int i = 0; i < 16; ++i) {
        bots.push_back(std::make_unique<RecordingBot>(*manager, arena, RandomPoint()));
        asked.push_back(i % 2 == 0 ? ItemType::Health : ItemType::Rocket);
    }
    const auto family = [](ItemType kind) {
        return kind == ItemType::Health ? TriggerKind::HealthGiver : TriggerKind::WeaponGiver;
    };
    for (int frame = 0; frame < 300; ++frame) {
        for (std::size_t b = 0; b < bots.size(); ++b) {
            RecordingBot& bot = *bots[b];
            bot.reports.clear();
            bot.planner->UpdateGame();
            if (!bot.reports.empty() && bot.reports[0].item.IsSet()) {
                const ItemHandle item = bot.reports[0].item;
                if (const Trigger* trigger = triggers.Find(item)) {
                    EXPECT_EQ(trigger->Handle(), item);
                    EXPECT_EQ(trigger->Kind(), family(asked[b]));
                }
            }
            if (Random::Range(0, 3) == 0) {
                bot.SetPos(RandomPoint());
                bot.planner->RequestPathTo(asked[b]);
            }
        }
        if (frame % 10 == 9) {
            ReplaceItems(frame % 20 == 9);
        }
    }
    for (std::size_t b = 0; b < bots.size(); ++b) {
        bots[b]->SetPos(arena.Centre(0, 12));  // open ground, no item under it
        bots[b]->planner->RequestPathTo(asked[b]);
    }
    manager->Flush();
    for (std::size_t b = 0; b < bots.size(); ++b) {
        SCOPED_TRACE("bot " + std::to_string(b));
        bots[b]->reports.clear();
        bots[b]->planner->UpdateGame();
        ASSERT_EQ(bots[b]->reports.size(), 1u);
        const Trigger* trigger = triggers.Find(bots[b]->reports[0].item);
        ASSERT_NE(trigger, nullptr);
        EXPECT_EQ(trigger->Kind(), family(asked[b]));
    }
    manager.reset();
}

// Two battles side by side, each with its own manager and worker on a map of its own
// size: every path is the one a lone lockstep manager finds on that map.
TEST(TwoPathWorkersTest, SearchesOnTwoMapsAtOnceMatchTheSearchesOnEachAlone) {
    std::vector<std::string> wideRows = StressRows();
    const std::vector<std::string> smallRows = {
        "..........", "..####....", ".....#....", ".....#..#.", "........#.", "..........",
    };
    const NavArena wide(wideRows);
    const NavArena small(smallRows);
    Random::Seed(4);
    struct Trip {
        const NavArena* arena;
        Vector2 from;
        Vector2 to;
    };
    std::vector<Trip> trips;
    for (int k = 0; k < 60; ++k) {
        const NavArena& arena = k % 2 == 0 ? wide : small;
        const float halfW = static_cast<float>(arena.width) * 0.5f;
        const float halfH = static_cast<float>(arena.height) * 0.5f;
        trips.push_back({&arena,
                         {Random::Range(-halfW, halfW), Random::Range(-halfH, halfH)},
                         {Random::Range(-halfW, halfW), Random::Range(-halfH, halfH)}});
    }
    // Each trip alone, one after another, on the frame thread.
    std::vector<std::vector<Vector2>> alone;
    for (const Trip& trip : trips) {
        PathManager lockstep(PathManager::Mode::Lockstep);
        RecordingBot bot(lockstep, *trip.arena, trip.from);
        bot.planner->RequestPathTo(trip.to);
        lockstep.BeginFrame();
        alone.push_back(bot.planner->GetPath());
    }
    PathManager wideWorker(PathManager::Mode::Worker);
    PathManager smallWorker(PathManager::Mode::Worker);
    wideWorker.Start();
    smallWorker.Start();
    std::vector<std::unique_ptr<RecordingBot>> bots;
    for (const Trip& trip : trips) {
        PathManager& paths = trip.arena == &wide ? wideWorker : smallWorker;
        bots.push_back(std::make_unique<RecordingBot>(paths, *trip.arena, trip.from));
        bots.back()->planner->RequestPathTo(trip.to);
    }
    wideWorker.Flush();
    smallWorker.Flush();
    for (std::size_t k = 0; k < trips.size(); ++k) {
        const std::vector<Vector2> together = bots[k]->planner->GetPath();
        ASSERT_EQ(together.size(), alone[k].size()) << "trip " << k;
        for (std::size_t i = 0; i < together.size(); ++i)
            EXPECT_TRUE(together[i].ExactlyEquals(alone[k][i])) << "trip " << k << " point " << i;
    }
    bots.clear();
}

}  // namespace
}  // namespace tanks
