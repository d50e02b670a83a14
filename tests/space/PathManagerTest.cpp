// The path worker: first-in first-out, one at a time; waiting without a busy loop;
// shutdown that ends the worker promptly and drops what is queued; planners that leave.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "NavBattle.h"
#include "space/nav/ThreadManager.h"

namespace tanks {
namespace {

using test::NavArena;
using test::RecordingBot;

// Records the kind of each item search in the order the worker runs them; can hold the
// worker inside a search until released.
class RecordingItems : public ItemSource {
public:
    // Runs on the thread doing the search. It adds no candidates, so every item search that uses
    // this source ends without a path.
    void GatherItems(ItemType wanted, std::vector<ItemCandidate>&) const override {
        std::unique_lock<std::mutex> guard(mutex);
        order.push_back(wanted);
        entered = true;
        changed.notify_all();
        // Waiting gives up the mutex, so the test thread can still call Release or Order while the
        // worker is held here.
        changed.wait(guard, [this] { return !holding; });
    }
    // Call this before making the request; a search that has already passed the wait is not held.
    void Hold() {
        std::lock_guard<std::mutex> guard(mutex);
        holding = true;
    }
    void Release() {
        std::lock_guard<std::mutex> guard(mutex);
        holding = false;
        changed.notify_all();
    }
    // The flag is never reset, so this waits for the first search only and returns at once after
    // that.
    void WaitEntered() {
        std::unique_lock<std::mutex> guard(mutex);
        changed.wait(guard, [this] { return entered; });
    }
    // Returns a copy made under the lock, since the worker may still be appending.
    std::vector<ItemType> Order() const {
        std::lock_guard<std::mutex> guard(mutex);
        return order;
    }

private:
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    mutable std::vector<ItemType> order;
    mutable bool entered = false;
    bool holding = false;
};

class PathWorkerTest : public ::testing::Test {
protected:
    PathWorkerTest()
        : arena({
              "........",
              "........",
              "........",
              "........",
          }),
          manager(std::make_unique<PathManager>(PathManager::Mode::Worker)) {
        // The source is set before the worker starts, so even the first request finds it.
        manager->SetItemSource(&items);
        manager->Start();
    }
    NavArena arena;
    RecordingItems items;
    // Declared last and so destroyed first: the worker is joined while the arena and the item
    // source it uses still exist.
    std::unique_ptr<PathManager> manager;
};

TEST_F(PathWorkerTest, RequestsAreSearchedInRegistrationOrder) {
    RecordingBot a(*manager, arena, arena.Centre(0, 0));
    RecordingBot b(*manager, arena, arena.Centre(7, 3));
    std::vector<ItemType> expected;
    for (int i = 0; i < 40; ++i) {
        // Kinds go by threes and bots by twos, so each bot asks for both kinds and the expected
        // order interleaves the two planners.
        const ItemType kind = i % 3 == 0 ? ItemType::Health : ItemType::RailGun;
        (i % 2 == 0 ? a : b).planner->RequestPathTo(kind);
        expected.push_back(kind);
    }
    manager->Flush();
    EXPECT_EQ(items.Order(), expected);
}

TEST_F(PathWorkerTest, APositionSearchIsDeliveredToItsPlanner) {
    RecordingBot bot(*manager, arena, arena.Centre(0, 0));
    bot.planner->RequestPathTo(arena.Centre(7, 3));
    manager->Flush();
    EXPECT_EQ(bot.planner->GetResult(), PathPlanner::Result::FoundPos);
    // The worker only stores the result; the bot's report is expected once its planner is updated
    // on the game's side.
    bot.planner->UpdateGame();
    ASSERT_EQ(bot.reports.size(), 1u);
    EXPECT_EQ(bot.reports[0].kind, test::PathReport::Kind::Ready);
}

TEST_F(PathWorkerTest, StoppingEndsTheWorkerAfterTheSearchInHandAndDropsTheRest) {
    RecordingBot bot(*manager, arena, arena.Centre(0, 0));
    items.Hold();
    for (int i = 0; i < 10; ++i)
        bot.planner->RequestPathTo(ItemType::Health);
    items.WaitEntered();  // the worker holds the first search
    // Stop waits for the worker, which is held inside GatherItems, so it needs a thread of its
    // own; called here it would block before Release could run.
    std::thread stopper([this] { manager->Stop(); });
    // Release only once the stop has taken effect and the queue is empty. Any earlier, the worker
    // could finish the first search and take up a second one.
    while (manager->IsPlaying() || manager->Pending() > 0)
        std::this_thread::yield();
    items.Release();
    stopper.join();
    EXPECT_EQ(items.Order().size(), 1u);
    EXPECT_EQ(bot.planner->GetResult(), PathPlanner::Result::Failed);  // no items: failed
    bot.planner->RequestPathTo(ItemType::Health);                      // ignored once stopped
    EXPECT_EQ(manager->Pending(), 0);
}

TEST_F(PathWorkerTest, DestroyingTheManagerWithRequestsQueuedJoinsTheWorker) {
    std::vector<std::unique_ptr<RecordingBot>> bots;
    for (int i = 0; i < 8; ++i) {
        bots.push_back(std::make_unique<RecordingBot>(*manager, arena, arena.Centre(i, 0)));
        // 160 requests in all, so the manager is likely to be destroyed with many still queued.
        for (int k = 0; k < 20; ++k)
            bots.back()->planner->RequestPathTo(arena.Centre(7 - i, 3));
    }
    manager.reset();
    // The planners left behind are detached: a request goes nowhere, and each can go.
    bots[0]->planner->RequestPathTo(arena.Centre(3, 3));
    // None is expected whether or not the worker had already finished some of this bot's searches.
    EXPECT_EQ(bots[0]->planner->GetResult(), PathPlanner::Result::None);
    bots.clear();
}

TEST_F(PathWorkerTest, APlannerDestroyedFirstWithdrawsItsRequests) {
    auto leaving = std::make_unique<RecordingBot>(*manager, arena, arena.Centre(0, 0));
    RecordingBot staying(*manager, arena, arena.Centre(7, 0));
    items.Hold();
    leaving->planner->RequestPathTo(ItemType::Health);
    items.WaitEntered();  // in hand: the leaving planner's search
    for (int i = 0; i < 5; ++i)
        leaving->planner->RequestPathTo(ItemType::Shotgun);
    staying.planner->RequestPathTo(ItemType::Rocket);
    // The destructor below blocks until the held search is delivered, so another thread has to
    // release it. Six requests are pending when this thread starts, five Shotgun and one Rocket; a
    // count of 1 shows that the five were withdrawn. Releasing sooner could let a Shotgun search
    // run.
    std::thread releaser([this] {
        while (manager->Pending() > 1)
            std::this_thread::yield();  // withdrawn
        items.Release();
    });
    leaving.reset();  // waits for the delivery in hand, drops the queued ones
    releaser.join();
    manager->Flush();
    // Health was already in hand and still runs to its end; the other planner's request survives
    // the withdrawal.
    EXPECT_EQ(items.Order(), (std::vector<ItemType>{ItemType::Health, ItemType::Rocket}));
}

TEST(PathLockstepTest, NothingRunsUntilTheFrameBegins) {
    NavArena arena({"....", "...."});
    // No Start call is needed in this mode: BeginFrame does the searches itself, on the calling
    // thread.
    PathManager manager(PathManager::Mode::Lockstep);
    RecordingBot bot(manager, arena, arena.Centre(0, 0));
    bot.planner->RequestPathTo(arena.Centre(3, 1));
    bot.planner->RequestPathTo(arena.Centre(3, 0));
    EXPECT_EQ(manager.Pending(), 2);
    EXPECT_EQ(bot.planner->GetResult(), PathPlanner::Result::None);
    manager.BeginFrame();
    EXPECT_EQ(manager.Pending(), 0);
    EXPECT_EQ(bot.planner->GetResult(), PathPlanner::Result::FoundPos);
    // One BeginFrame serves the whole queue in order, so the planner ends up with the path of its
    // second request.
    EXPECT_TRUE(bot.planner->GetPath().back().ExactlyEquals(arena.Centre(3, 0)));
}

TEST(ThreadManagerTest, RunsOneActionPerFrameInOrderFromAnyThread) {
    ThreadManager manager;
    std::vector<int> ran;
    std::thread producer([&manager, &ran] {
        // The actions run inside Update on the test's thread, so the vector needs no lock although
        // another thread queued them.
        for (int i = 0; i < 3; ++i)
            manager.AddAction([&ran, i] { ran.push_back(i); });
    });
    producer.join();
    EXPECT_EQ(manager.Count(), 3);
    manager.Update();
    EXPECT_EQ(ran, (std::vector<int>{0}));
    manager.Update();
    manager.Update();
    manager.Update();  // an empty queue does nothing
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(manager.Count(), 0);
}

}  // namespace
}  // namespace tanks
