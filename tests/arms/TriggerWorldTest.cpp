// The world's items and gunshot notifications in a whole battle on the test arena.
#include <gtest/gtest.h>

#include "arms/triggers/Trigger.h"
#include "arms/triggers/TriggerHealthGiver.h"
#include "arms/triggers/TriggerSoundNotify.h"
#include "arms/triggers/TriggerSystem.h"
#include "arms/triggers/TriggerWeaponGiver.h"
#include "core/BattleFixture.h"
#include "core/World.h"
#include "space/map/ArenaMap.h"
#include "space/map/Node.h"

namespace tanks {
namespace {

// Checks triggers as a loaded battle's world holds them. Each test sets the item option before
// Load, because loading places the items, and then reads the trigger system's list. With items on,
// the order is fixed: two health items, then a shotgun, and the tests index and cast by it.
class TriggerWorldTest : public test::BattleTest {
protected:
    // Returns the live list by reference, so each call sees the current triggers; pointers taken
    // from it do not outlast NextMatch.
    const std::vector<Trigger*>& Items() const {
        return scene->GetWorld().GetTriggerSystem()->Triggers();
    }
    // The node found is dereferenced unchecked, so pos must be a place where the map yields one.
    int NodeIdAt(Vector2 pos) const {
        return scene->Context().map->NodeFromWorldPoint(pos, true)->id;
    }
};

TEST_F(TriggerWorldTest, TheMapsItemsArePlacedInFileOrderOnTheirNodes) {
    setup.hasItems = true;
    Load();
    ASSERT_EQ(Items().size(), 3u);
    const struct {
        TriggerKind kind;
        Vector2 pos;
        bool shown;
    } expected[] = {{TriggerKind::HealthGiver, {-4.5f, 4.5f}, false},
                    {TriggerKind::HealthGiver, {4.5f, -4.5f}, false},
                    {TriggerKind::WeaponGiver, {0.5f, 4.5f}, true}};
    for (std::size_t i = 0; i < 3; ++i) {
        const Trigger& item = *Items()[i];
        EXPECT_EQ(item.Kind(), expected[i].kind) << i;
        EXPECT_TRUE(item.Pos() == expected[i].pos) << i;
        EXPECT_EQ(item.IsActive(), expected[i].shown) << i;
        EXPECT_EQ(item.GraphNodeIndex(), NodeIdAt(expected[i].pos)) << i;
    }
    // These casts are unchecked and depend on the kinds compared in the loop above.
    const auto& health = static_cast<const TriggerHealthGiver&>(*Items()[0]);
    EXPECT_EQ(health.HealthGiven(), 30.0f);
    EXPECT_EQ(static_cast<const TriggerWeaponGiver&>(*Items()[2]).WeaponType(), ItemType::Shotgun);
}

TEST_F(TriggerWorldTest, WithItemsOffThereAreNoneButGunshotsStillWork) {
    setup.hasItems = false;
    Load();
    EXPECT_TRUE(Items().empty());
    World& world = scene->GetWorld();
    Tank& shooter = *world.Entities().front();
    world.AddSoundTrigger(shooter, 27.0f);
    ASSERT_EQ(Items().size(), 1u);
    const auto& shot = static_cast<const TriggerSoundNotify&>(*Items()[0]);
    EXPECT_EQ(shot.Kind(), TriggerKind::SoundNotify);
    EXPECT_EQ(shot.SoundSource(), &shooter);
    EXPECT_FLOAT_EQ(shot.BRadius(), 27.0f);
    // A notification lives 2.5 seconds and leaves the list in the update after that, so 2.6 covers
    // both.
    RunFor(2.6f);
    for (const Trigger* trigger : Items())
        EXPECT_NE(trigger, &shot);
}

TEST_F(TriggerWorldTest, TheNextMatchFreesTheOldItemsAndCreatesNewOnes) {
    setup.hasItems = true;
    Load();
    const TriggerSystem& triggers = *scene->GetWorld().GetTriggerSystem();
    // Handles are kept instead of pointers, since they can still be looked up once their items are
    // freed.
    std::vector<ItemHandle> old;
    for (const Trigger* item : Items())
        old.push_back(item->Handle());
    // Hides the weapon item, so finding it shown after NextMatch proves that its state was not
    // carried over.
    static_cast<TriggerWeaponGiver*>(Items()[2])->DeActivate();  // taken before the match ended
    scene->GetWorld().NextMatch();
    ASSERT_EQ(Items().size(), 3u);
    for (ItemHandle item : old)
        EXPECT_EQ(triggers.Find(item), nullptr);
    for (Trigger* item : Items())
        EXPECT_EQ(triggers.Find(item->Handle()), item);
    EXPECT_FALSE(Items()[0]->IsActive());  // a health item starts hidden again
    EXPECT_TRUE(Items()[2]->IsActive());
}

}  // namespace
}  // namespace tanks
