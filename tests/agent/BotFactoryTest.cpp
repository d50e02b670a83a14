// The tank factory: template copies in the scene with a random pair of models.
#include "agent/BotFactory.h"

#include <gtest/gtest.h>

#include <set>

#include "agent/Tank.h"
#include "agent/TankTestWorld.h"
#include "platform/SceneObject.h"

namespace tanks {
namespace {

using testing::TankTestWorld;

// Both tanks are held in local variables to the end, so the scene is counted while the two copies
// are alive.
TEST(BotFactory, CopiesTheColoursTemplateIntoTheSceneAtThePosition) {
    TankTestWorld battle;
    // The test world may hold children of its own, so only the growth is checked, not the total.
    const std::size_t before = battle.scene.ChildCount();
    auto blue = battle.factory.CreateBlueBot({2.0f, 3.0f});
    auto red = battle.factory.CreateRedBot({-1.0f, 0.5f});
    ASSERT_NE(blue, nullptr);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(battle.scene.ChildCount(), before + 2);
    EXPECT_EQ(blue->Root().Parent(), &battle.scene);
    EXPECT_EQ(blue->Pos(), (Vector2{2.0f, 3.0f}));
    EXPECT_FLOAT_EQ(blue->Root().LocalRotation(), 0.0f);
    EXPECT_EQ(blue->Root().GetColor(), Config::BlueColor);
    EXPECT_EQ(red->Root().GetColor(), Config::RedColor);
    // Not initialised: no components yet.
    EXPECT_EQ(blue->Lv(), 1);
    // Health is 0 until initialisation; the overload that takes the battle context initialises and
    // gives 100.
    EXPECT_FLOAT_EQ(blue->Health(), 0.0f);
}

TEST(BotFactory, EveryTankGetsOneHullAndOneTurretOfTheSamePair) {
    TankTestWorld battle;
    std::set<int> variants;
    for (int i = 0; i < 40; ++i) {
        auto bot = battle.factory.CreateRedBot({0.0f, 0.0f});
        ASSERT_EQ(bot->BodyTransform()->ChildCount(), 1u);
        ASSERT_EQ(bot->TurretTransform()->ChildCount(), 3u);  // weapon mount, muzzle, model
        // Asserted, since the next two lines index both entries and a shorter list would be read
        // past its end.
        ASSERT_EQ(bot->Renderers().size(), 2u);
        const SceneObject* hull = bot->Renderers()[0];
        const SceneObject* turret = bot->Renderers()[1];
        EXPECT_EQ(hull->Tag(), RenderTag::Hull);
        EXPECT_EQ(turret->Tag(), RenderTag::Turret);
        EXPECT_EQ(hull->Variant(), turret->Variant());
        EXPECT_EQ(bot->MainTower(), turret->Parent());
        EXPECT_EQ(bot->MainTower()->LocalPosition(), Vector2::Zero());
        variants.insert(hull->Variant());
    }
    // The set drops repeats, so its size reaches the part count only if each variant was drawn at
    // least once in the forty creations.
    EXPECT_EQ(variants.size(), static_cast<std::size_t>(BotFactory::DefaultPartCount));
}

// This overload takes the battle context and hands back an initialised tank: full health, the
// chosen weapon's object active under the aim view, and the team matching the method's colour. The
// enemy set is still null when it returns.
TEST(BotFactory, SurvivalCreationInitialisesWithTheColoursTeamAndNoEnemySet) {
    TankTestWorld battle;
    auto bot = battle.factory.CreateRedBot(battle.context, {1.0f, 1.0f}, true, ItemType::Shotgun,
                                           GameDifficulty::Hard);
    EXPECT_EQ(bot->Team(), Team::Red);
    EXPECT_TRUE(bot->IsPossessed());
    EXPECT_EQ(bot->Enemies(), nullptr);
    EXPECT_FLOAT_EQ(bot->Health(), 100.0f);
    EXPECT_TRUE(bot->AimView()->FindChild("Shotgun")->ActiveSelf());
    auto blue = battle.factory.CreateBlueBot(battle.context, {0.0f, 1.0f}, false, ItemType::Blaster,
                                             GameDifficulty::Easy);
    EXPECT_EQ(blue->Team(), Team::Blue);
    EXPECT_FALSE(blue->IsPossessed());
}

TEST(BotFactory, SameSeedGivesTheSameModels) {
    TankTestWorld battle;
    std::vector<int> first;
    std::vector<int> second;
    for (std::vector<int>* run : {&first, &second}) {
        // Seeding again before the second run restarts the random sequence; without it the second
        // ten draws would carry on from the first ten and differ.
        Random::Seed(99);
        for (int i = 0; i < 10; ++i) {
            // The hull's variant stands for the pair, as hull and turret share it. The tank is a
            // temporary that ends with this statement, so only the number is kept.
            run->push_back(battle.factory.CreateBlueBot({0.0f, 0.0f})->Renderers()[0]->Variant());
        }
    }
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace tanks
