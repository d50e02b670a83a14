// Health and weapon items: set-up draws, pick-up, respawn cycle, touch radius.
#include <gtest/gtest.h>

#include "TriggerTestBattle.h"
#include "arms/weapons/Weapon.h"
#include "arms/weapons/WeaponSystem.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"

namespace tanks {
namespace {

// Builds items through the factory and drives them by hand with UpdateGame and Try, so each test
// decides when time passes and when a tank touches. An item cycles from shown to hidden when a
// tank takes it, and back to shown once its count has run down in UpdateGame. Health items begin
// hidden, so pick-up tests call SetActive first; weapon items begin shown. Tests that predict
// random values seed the generator, make the same draws themselves, then seed again with the same
// number before the tested call.
class TriggerItemTest : public ::testing::Test {
protected:
    testing::TriggerTestBattle t;
};

TEST_F(TriggerItemTest, HealthItemStartsHiddenWithItsDelaysDrawnInOrder) {
    Random::Seed(42);
    const float base = 50.0f * Random::Range(0.9f, 1.1f);
    const float respawn = Random::Range(0.5f, 2.0f);
    // The order of draws is part of the check: interval, respawn factor, then the shortening of
    // the first wait. Making them in another order would pair the numbers with the wrong ranges.
    const float first = base * respawn * Random::Range(0.8f, 1.0f);
    Random::Seed(42);
    auto item = t.factory.CreateHealth(30.0f, {3.0f, -2.0f}, 17);
    ASSERT_NE(item, nullptr);
    EXPECT_FLOAT_EQ(item->TimeBetweenRespawns(), base);
    EXPECT_FLOAT_EQ(item->TimeRemainingUntilRespawn(), first);
    EXPECT_FALSE(item->IsActive());
    EXPECT_FALSE(item->IsActivated());  // hidden
    EXPECT_EQ(item->Kind(), TriggerKind::HealthGiver);
    EXPECT_EQ(item->GraphNodeIndex(), 17);
    EXPECT_EQ(item->HealthGiven(), 30.0f);
    EXPECT_FLOAT_EQ(item->BRadius(), 0.5f);
    EXPECT_TRUE(item->Pos() == Vector2(3.0f, -2.0f));
    EXPECT_FALSE(item->IsToBeRemoved());
    EXPECT_EQ(item->Transform().Parent(), &t.battle.scene);
}

TEST_F(TriggerItemTest, HealthItemsFirstAppearBetween18And110Seconds) {
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        Random::Seed(seed);
        auto item = t.factory.CreateHealth(30.0f, {}, -1);
        // The limits are the extremes of the three draws: 50 * 0.9 * 0.5 * 0.8 = 18 and 50 * 1.1 *
        // 2.0 * 1.0 = 110. The interval alone spans 45 to 55.
        EXPECT_GE(item->TimeRemainingUntilRespawn(), 18.0f);
        EXPECT_LE(item->TimeRemainingUntilRespawn(), 110.0f);
        EXPECT_GE(item->TimeBetweenRespawns(), 45.0f);
        EXPECT_LE(item->TimeBetweenRespawns(), 55.0f);
    }
}

TEST_F(TriggerItemTest, HealthItemAppearsWhenItsCountRunsOutAndTurnsWhileShown) {
    auto item = t.factory.CreateHealth(30.0f, {}, -1);
    const float wait = item->TimeRemainingUntilRespawn();
    item->UpdateGame(wait - 0.01f);
    EXPECT_FALSE(item->IsActive());
    EXPECT_EQ(item->Transform().LocalRotation(), 0.0f);
    item->UpdateGame(0.02f);  // re-activates and already turns in this frame
    EXPECT_TRUE(item->IsActive());
    EXPECT_TRUE(item->IsActivated());
    // The whole 0.02 step turns the item at 30 per second, although only 0.01 of it lies after the
    // count ran out. The next 0.5 adds 15.
    EXPECT_FLOAT_EQ(item->Transform().LocalRotation(), 0.6f);
    item->UpdateGame(0.5f);
    EXPECT_FLOAT_EQ(item->Transform().LocalRotation(), 15.6f);
    // The count keeps falling while the item is shown.
    EXPECT_NEAR(item->TimeRemainingUntilRespawn(), -0.51f, 1e-4f);
}

TEST_F(TriggerItemTest, HealthPickUpIsCappedAndTheItemDisappearsAllTheSame) {
    Tank& bot = t.battle.Add({0.0f, 0.0f});
    auto item = t.factory.CreateHealth(30.0f, {0.5f, 0.0f}, -1);
    item->SetActive();
    // Only 5 below full, so an uncapped gift of 30 would overshoot by 25.
    bot.SetHealth(bot.MaxHealth() - 5.0f);
    Random::Seed(3);
    // Try has to make this its first draw after seeding; the new count is the fixed interval times
    // this factor.
    const float factor = Random::Range(0.5f, 2.0f);
    Random::Seed(3);
    item->Try(bot);
    EXPECT_EQ(bot.Health(), bot.MaxHealth());
    EXPECT_FALSE(item->IsActive());
    EXPECT_FALSE(item->IsActivated());
    EXPECT_FLOAT_EQ(item->TimeRemainingUntilRespawn(), item->TimeBetweenRespawns() * factor);

    // Hidden, it gives nothing.
    bot.SetHealth(10.0f);
    // The tank still touches the item, so only the hidden state can keep its health at 10.
    item->Try(bot);
    EXPECT_EQ(bot.Health(), 10.0f);
}

TEST_F(TriggerItemTest, ATankAtFullHealthTakesTheItemToo) {
    Tank& bot = t.battle.Add({0.0f, 0.0f});
    auto item = t.factory.CreateHealth(30.0f, {0.0f, 0.0f}, -1);
    item->SetActive();
    item->Try(bot);
    EXPECT_EQ(bot.Health(), bot.MaxHealth());
    EXPECT_FALSE(item->IsActive());
}

TEST_F(TriggerItemTest, ItemTouchRadiusWithATankOfRadiusHalf) {
    Tank& bot = t.battle.Add({0.0f, 0.0f});
    ASSERT_FLOAT_EQ(bot.BRadius(), 0.5f);
    // The radii add up to 0.5 + 0.5 = 1.0, and a distance of exactly 1.0 is not a touch.
    const struct {
        float x;
        bool taken;
    } cases[] = {{0.99f, true}, {1.0f, false}, {1.5f, false}};
    for (const auto& c : cases) {
        // A fresh weapon item for each case is already shown, so an earlier pick-up cannot affect
        // the result.
        auto item = t.factory.CreateWeapon(ItemType::RailGun, {c.x, 0.0f}, -1);
        item->Try(bot);
        EXPECT_EQ(!item->IsActive(), c.taken) << c.x;
    }
}

TEST_F(TriggerItemTest, WeaponItemStartsShownAndGivesItsWeaponThenRounds) {
    Tank& bot = t.battle.Add({0.0f, 0.0f});
    Random::Seed(9);
    const float base = 75.0f * Random::Range(0.5f, 1.5f);
    Random::Seed(9);
    auto item = t.factory.CreateWeapon(ItemType::Shotgun, {0.2f, 0.0f}, 4);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->IsActive());
    EXPECT_EQ(item->Kind(), TriggerKind::WeaponGiver);
    EXPECT_EQ(item->WeaponType(), ItemType::Shotgun);
    EXPECT_EQ(item->GraphNodeIndex(), 4);
    EXPECT_FLOAT_EQ(item->TimeBetweenRespawns(), base);
    EXPECT_EQ(bot.GetWeaponSystem().GetWeaponFromInventory(ItemType::Shotgun), nullptr);

    // Each pick-up is worth 20 rounds, the first along with the weapon itself: 20, 40, then 60 cut
    // to 50.
    const int expectedRounds[] = {20, 40, 50, 50};  // capped at 50, taken also when full
    for (int rounds : expectedRounds) {
        // Skips the respawn wait between pick-ups; on the first pass the item is shown already.
        item->SetActive();
        item->Try(bot);
        EXPECT_FALSE(item->IsActive());
        const Weapon* shotgun = bot.GetWeaponSystem().GetWeaponFromInventory(ItemType::Shotgun);
        ASSERT_NE(shotgun, nullptr);
        EXPECT_EQ(shotgun->RoundsRemaining(), rounds);
    }
}

TEST_F(TriggerItemTest, WeaponItemRespawnCycle) {
    Tank& bot = t.battle.Add({0.0f, 0.0f});
    auto item = t.factory.CreateWeapon(ItemType::Rocket, {0.0f, 0.0f}, -1);
    item->Try(bot);
    ASSERT_FALSE(item->IsActive());
    const float hidden = item->TimeRemainingUntilRespawn();
    // No seed is set here, so the count is checked against the factor's range of 0.5 to 2.0
    // instead of an exact value.
    EXPECT_GE(hidden, item->TimeBetweenRespawns() * 0.5f);
    EXPECT_LE(hidden, item->TimeBetweenRespawns() * 2.0f);
    item->UpdateGame(hidden * 0.5f);
    EXPECT_FALSE(item->IsActive());
    item->Try(bot);  // still respawning: nothing given, the count is not restarted
    EXPECT_FLOAT_EQ(item->TimeRemainingUntilRespawn(), hidden * 0.5f);
    // Halving a float is exact, so this second half brings the count to zero, which is enough to
    // show the item.
    item->UpdateGame(hidden * 0.5f);
    EXPECT_TRUE(item->IsActive());
    EXPECT_TRUE(item->IsActivated());
    EXPECT_EQ(item->Transform().LocalRotation(), 0.0f);  // weapon items do not turn
}

TEST_F(TriggerItemTest, KindsWithoutATemplateAreNotMade) {
    EXPECT_EQ(t.factory.CreateWeapon(ItemType::Blaster, {}, -1), nullptr);
    EXPECT_EQ(t.factory.CreateWeapon(ItemType::Health, {}, -1), nullptr);
    for (ItemType kind : {ItemType::Shotgun, ItemType::Rocket, ItemType::RailGun}) {
        auto item = t.factory.CreateWeapon(kind, {}, -1);
        ASSERT_NE(item, nullptr);
        // The scene object's variant follows the enum value, so each kind gets its own.
        EXPECT_EQ(item->Transform().Variant(), static_cast<int>(kind));
    }
}

TEST_F(TriggerItemTest, DestroyingATriggerTakesItsObjectOutOfTheScene) {
    // Counted relative to what the battle has already put in the scene; the inner block then ends
    // the item's lifetime before the last check.
    const std::size_t before = t.battle.scene.ChildCount();
    {
        auto item = t.factory.CreateHealth(30.0f, {}, -1);
        EXPECT_EQ(t.battle.scene.ChildCount(), before + 1);
    }
    EXPECT_EQ(t.battle.scene.ChildCount(), before);
}

}  // namespace
}  // namespace tanks
