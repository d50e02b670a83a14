// The path worker under load, for ThreadSanitizer: many planners asking for positions
// and items while the frame thread polls them, reads their paths, moves the bots,
// toggles and adds items and retires planners; and managers destroyed mid-flight.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arms/triggers/TriggerHealthGiver.h"
#include "arms/triggers/TriggerSystem.h"
#include "arms/triggers/TriggerWeaponGiver.h"
#include "platform/Random.h"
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
        for (int i = 0; i < 6; ++i)
            AddHealth(3 + i * 6, 2 + (i % 3) * 8);
        for (int i = 0; i < 4; ++i)
            AddWeapon(5 + i * 9, 21 - (i % 2) * 16);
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
        bots.push_back(std::make_unique<RecordingBot>(RandomPoint()));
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
        received += static_cast<int>(bot->messages.size());
    }
    EXPECT_GT(received, 0);
    // Shut down with a full queue: the worker ends after the search in hand.
    for (auto& bot : bots) {
        if (bot != nullptr) {
            for (int k = 0; k < 10; ++k)
                bot->planner->RequestPathTo(RandomPoint());
        }
    }
    manager.reset();
    EXPECT_EQ(PathManager::Instance(), nullptr);
}

TEST_F(PathWorkerStressTest, ManagersDestroyedMidFlightOneAfterAnother) {
    for (int round = 0; round < 20; ++round) {
        auto manager = std::make_unique<PathManager>(PathManager::Mode::Worker);
        manager->SetItemSource(&triggers);
        manager->Start();
        std::vector<std::unique_ptr<RecordingBot>> bots;
        for (int i = 0; i < 8; ++i) {
            bots.push_back(std::make_unique<RecordingBot>(RandomPoint()));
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

}  // namespace
}  // namespace tanks
