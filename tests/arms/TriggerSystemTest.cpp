// The trigger system: updates, trigger tests per tank, removal, reset and the guarded
// list the path worker reads; gunshot notifications: lifetime and who hears them.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "TriggerTestBattle.h"
#include "brain/SensoryMemory.h"
#include "platform/Clock.h"
#include "platform/SceneObject.h"

namespace tanks {
namespace {

class TriggerSystemTest : public ::testing::Test {
protected:
    // A shown health item at pos, owned by the system; returns it.
    TriggerHealthGiver& AddHealth(Vector2 pos) {
        auto item = t.factory.CreateHealth(30.0f, pos, -1);
        item->SetActive();
        TriggerHealthGiver& ref = *item;
        system.Register(std::move(item));
        return ref;
    }
    TriggerWeaponGiver& AddWeapon(ItemType kind, Vector2 pos, int node) {
        auto item = t.factory.CreateWeapon(kind, pos, node);
        TriggerWeaponGiver& ref = *item;
        system.Register(std::move(item));
        return ref;
    }
    TriggerSoundNotify& AddGunshot(Tank& shooter, float range) {
        TriggerSoundNotify* shot = t.battle.pools.GetSoundTrigger(shooter, range);
        system.Register(*shot);
        return *shot;
    }
    // Whether hearer sensed shooter at the present game time (after the last MakeDue the
    // clock is moved on, so a sighting during that update does not count).
    static bool Heard(const Tank& hearer, const Tank& shooter) {
        const MemoryRecord* record = hearer.GetSensoryMemory().FindRecord(&shooter);
        return record != nullptr && record->timeLastSensed == Clock::Main().Time();
    }

    testing::TriggerTestBattle t;
    TriggerSystem system{&t.battle.pools};
};

TEST_F(TriggerSystemTest, TheEarlierTankInTheListTakesAContestedItem) {
    Tank& first = t.battle.Add({0.3f, 0.0f});
    Tank& second = t.battle.Add({-0.3f, 0.0f});
    TriggerHealthGiver& item = AddHealth({0.0f, 0.0f});
    first.SetHealth(50.0f);
    second.SetHealth(50.0f);
    testing::TriggerTestBattle::MakeDue(first);
    testing::TriggerTestBattle::MakeDue(second);
    system.UpdateGame(0.0f, {&second, &first});
    EXPECT_EQ(second.Health(), 80.0f);
    EXPECT_EQ(first.Health(), 50.0f);
    EXPECT_FALSE(item.IsActive());
}

TEST_F(TriggerSystemTest, OnlyLivingTanksWhoseTestIsDueTryTriggers) {
    Tank& waiting = t.battle.Add({0.0f, 0.0f});
    Tank& dead = t.battle.Add({0.0f, 0.1f});
    TriggerHealthGiver& item = AddHealth({0.0f, 0.0f});
    waiting.SetHealth(50.0f);
    testing::TriggerTestBattle::MakeDue(waiting);
    waiting.UpdateGame(0.01f);  // a later frame: not due again before 0.125 s
    waiting.SetPos({0.0f, 0.0f});
    testing::TriggerTestBattle::MakeDue(dead);
    dead.SetDead();
    system.UpdateGame(0.0f, {&waiting, &dead});
    EXPECT_TRUE(item.IsActive());
    EXPECT_EQ(waiting.Health(), 50.0f);
    testing::TriggerTestBattle::MakeDue(waiting);
    system.UpdateGame(0.0f, {&waiting, &dead});
    EXPECT_FALSE(item.IsActive());
}

TEST_F(TriggerSystemTest, GunshotIsHeardWithinRangePlusRadius) {
    Tank& shooter = t.battle.Add({0.0f, 0.0f});
    Tank& near = t.battle.Add({15.4f, 0.0f});
    Tank& far = t.battle.Add({0.0f, -15.6f});
    TriggerSoundNotify& shot = AddGunshot(shooter, 15.0f);  // a blaster shot
    EXPECT_EQ(shot.Kind(), TriggerKind::SoundNotify);
    EXPECT_EQ(shot.SoundSource(), &shooter);
    EXPECT_FLOAT_EQ(shot.BRadius(), 15.0f);
    for (Tank* tank : {&shooter, &near, &far})
        testing::TriggerTestBattle::MakeDue(*tank);
    system.UpdateGame(0.0f, {&shooter, &near, &far});
    EXPECT_TRUE(Heard(near, shooter));
    EXPECT_FALSE(Heard(far, shooter));
    // The shooter is inside its own notification and is told too.
    EXPECT_TRUE(shot.IsTouchingTrigger(shooter.Pos(), shooter.BRadius()));
}

TEST_F(TriggerSystemTest, GunshotStaysWhereTheShotWasFired) {
    Tank& shooter = t.battle.Add({0.0f, 0.0f});
    TriggerSoundNotify& shot = AddGunshot(shooter, 22.0f);
    shooter.SetPos({5.0f, 5.0f});
    EXPECT_TRUE(shot.Pos() == Vector2(0.0f, 0.0f));
    EXPECT_FALSE(shot.IsTouchingTrigger({0.0f, 22.6f}, 0.5f));
    EXPECT_TRUE(shot.IsTouchingTrigger({0.0f, 22.4f}, 0.5f));
}

TEST_F(TriggerSystemTest, GunshotActsInItsLastFrameAndIsGoneTheNext) {
    Tank& shooter = t.battle.Add({0.0f, 0.0f});
    Tank& hearer = t.battle.Add({3.0f, 0.0f});
    TriggerSoundNotify& shot = AddGunshot(shooter, 15.0f);
    system.UpdateGame(2.4f, {});
    EXPECT_FALSE(shot.IsToBeRemoved());
    testing::TriggerTestBattle::MakeDue(hearer);
    testing::TankTestWorld::Wait(1.0f);
    system.UpdateGame(0.1f, {&hearer});  // the lifetime runs out in this frame
    EXPECT_TRUE(shot.IsToBeRemoved());
    EXPECT_TRUE(Heard(hearer, shooter));
    EXPECT_TRUE(system.IsRegistered(&shot));
    system.UpdateGame(0.0f, {});
    EXPECT_FALSE(system.IsRegistered(&shot));
    // Back in the pool, ready to be lent again.
    const auto& idle = t.battle.pools.InactiveSoundTriggers();
    EXPECT_NE(std::find(idle.begin(), idle.end(), &shot), idle.end());
}

TEST_F(TriggerSystemTest, RemovalExaminesTheTriggerThatMovesIntoItsPlace) {
    Tank& shooter = t.battle.Add({0.0f, 0.0f});
    TriggerSoundNotify& a = AddGunshot(shooter, 15.0f);
    TriggerSoundNotify& b = AddGunshot(shooter, 15.0f);
    TriggerHealthGiver& item = AddHealth({9.0f, 9.0f});
    a.SetToBeRemoved(true);
    b.SetToBeRemoved(true);
    const float before = item.TimeRemainingUntilRespawn();
    system.UpdateGame(1.0f, {});
    ASSERT_EQ(system.Triggers().size(), 1u);
    EXPECT_EQ(system.Triggers()[0], &item);
    EXPECT_FLOAT_EQ(item.TimeRemainingUntilRespawn(), before - 1.0f);
}

TEST_F(TriggerSystemTest, ResetFreesItemsAndReturnsGunshots) {
    Tank& shooter = t.battle.Add({0.0f, 0.0f});
    TriggerHealthGiver& health = AddHealth({1.0f, 1.0f});
    TriggerSoundNotify& shot = AddGunshot(shooter, 15.0f);
    TriggerWeaponGiver& weapon = AddWeapon(ItemType::Shotgun, {2.0f, 2.0f}, 8);
    const std::vector<ItemHandle> handles = {health.Handle(), shot.Handle(), weapon.Handle()};
    const std::size_t sceneParts = t.battle.scene.ChildCount();
    system.Reset();
    EXPECT_TRUE(system.Triggers().empty());
    // Nothing is found by the old handles; the items' scene objects went with them.
    for (ItemHandle handle : handles)
        EXPECT_EQ(system.Find(handle), nullptr);
    EXPECT_EQ(t.battle.scene.ChildCount(), sceneParts - 2);
    EXPECT_FALSE(shot.Handle().IsSet());
    const auto& idle = t.battle.pools.InactiveSoundTriggers();
    EXPECT_NE(std::find(idle.begin(), idle.end(), &shot), idle.end());
}

// Handles name the trigger registered under them, and only while it is registered; a
// slot freed and taken again gives a new handle that the old one does not match.
TEST_F(TriggerSystemTest, AHandleFindsItsTriggerUntilItLeavesAndNeverItsSuccessor) {
    Tank& shooter = t.battle.Add({0.0f, 0.0f});
    TriggerHealthGiver& health = AddHealth({1.0f, 1.0f});
    TriggerSoundNotify& shot = AddGunshot(shooter, 15.0f);
    EXPECT_EQ(system.Find(health.Handle()), &health);
    EXPECT_EQ(system.Find(shot.Handle()), &shot);
    EXPECT_NE(health.Handle(), shot.Handle());
    const ItemHandle oldShot = shot.Handle();
    shot.SetToBeRemoved(true);
    system.UpdateGame(0.0f, {});
    EXPECT_EQ(system.Find(oldShot), nullptr);
    TriggerWeaponGiver& weapon = AddWeapon(ItemType::Rocket, {}, 4);  // takes the freed slot
    EXPECT_EQ(weapon.Handle().slot, oldShot.slot);
    EXPECT_EQ(system.Find(oldShot), nullptr);
    EXPECT_EQ(system.Find(weapon.Handle()), &weapon);
    EXPECT_EQ(system.Find(health.Handle()), &health);
    EXPECT_EQ(system.Find(ItemHandle{}), nullptr);
    EXPECT_EQ(system.Find(ItemHandle{99, 0}), nullptr);
}

// Over a long series the items of each match are freed and their slots taken again.
TEST_F(TriggerSystemTest, SlotsOfFreedItemsAreTakenAgainMatchAfterMatch) {
    std::vector<ItemHandle> firstMatch;
    for (int i = 0; i < 5; ++i)
        firstMatch.push_back(AddHealth({static_cast<float>(i), 0.0f}).Handle());
    for (int match = 0; match < 50; ++match) {
        system.Reset();
        for (int i = 0; i < 5; ++i) {
            const ItemHandle handle = AddHealth({static_cast<float>(i), 0.0f}).Handle();
            EXPECT_EQ(handle.slot, firstMatch[static_cast<std::size_t>(i)].slot);
            EXPECT_NE(handle, firstMatch[static_cast<std::size_t>(i)]);
        }
    }
}

TEST_F(TriggerSystemTest, ItemSearchGathersActiveItemsOfTheWantedFamilyInListOrder) {
    Tank& shooter = t.battle.Add({0.0f, 0.0f});
    TriggerWeaponGiver& rail = AddWeapon(ItemType::RailGun, {}, 3);
    TriggerHealthGiver& health = AddHealth({});
    health.SetGraphNodeIndex(5);
    AddGunshot(shooter, 15.0f);
    TriggerWeaponGiver& shotgun = AddWeapon(ItemType::Shotgun, {}, 7);
    TriggerHealthGiver& hidden = AddHealth({});
    hidden.SetInactive();

    std::vector<ItemCandidate> found;
    system.GatherItems(ItemType::Blaster, found);  // any weapon item serves
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].item, rail.Handle());
    EXPECT_EQ(found[0].graphNodeIndex, 3);
    EXPECT_EQ(found[1].item, shotgun.Handle());
    found.clear();
    system.GatherItems(ItemType::Health, found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].item, health.Handle());
    EXPECT_EQ(found[0].graphNodeIndex, 5);
    found.clear();
    rail.SetInactive();
    system.GatherItems(ItemType::RailGun, found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].item, shotgun.Handle());
    found.clear();
    system.Reset();
    system.GatherItems(ItemType::Health, found);
    EXPECT_TRUE(found.empty());
}

// The path worker gathers items while the frame thread adds and removes notifications and
// takes items; every gathered candidate is a live item of the list.
TEST_F(TriggerSystemTest, WorkerReadsAConsistentListWhileTheFrameThreadChangesIt) {
    Tank& shooter = t.battle.Add({0.0f, 0.0f});
    for (int i = 0; i < 4; ++i)
        AddWeapon(ItemType::Shotgun, {static_cast<float>(i), 0.0f}, i);
    std::atomic<bool> done{false};
    std::atomic<int> bad{0};
    std::thread worker([&] {
        std::vector<ItemCandidate> found;
        while (!done.load()) {
            found.clear();
            system.GatherItems(ItemType::Shotgun, found);
            for (const ItemCandidate& c : found) {
                if (c.graphNodeIndex < 0 || c.graphNodeIndex > 3)
                    bad.fetch_add(1);
            }
        }
    });
    for (int frame = 0; frame < 2000; ++frame) {
        AddGunshot(shooter, 15.0f).SetToBeRemoved(frame % 3 == 0);
        auto* item = static_cast<TriggerWeaponGiver*>(system.Triggers()[frame % 4]);
        if (item->IsActive()) {
            item->DeActivate();
        } else {
            item->SetActive();
        }
        system.UpdateGame(0.5f, {});
    }
    done.store(true);
    worker.join();
    EXPECT_EQ(bad.load(), 0);
}

}  // namespace
}  // namespace tanks
