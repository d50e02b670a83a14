/*
 * Checks how BotInfo drives the children of a label: the health bar takes its new width inside the
 * call, while the trailing bar is tweened towards the same width. A test builds BotInfo on the
 * fixture's label, calls Init and then UpdateHp, and steps the tweens by hand to look at widths
 * midway. No real time passes, so the widths at each step are predictable.
 */
#include "agent/BotInfo.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/SceneObject.h"
#include "platform/Tween.h"

namespace tanks {
namespace {

// A label whose health bar is 2 units wide and 0.2 high at full health.
class BotInfoTest : public ::testing::Test {
protected:
    // The tween manager is shared by the whole process, so leftovers of an earlier test would be
    // advanced by Frames and counted by ActiveCount.
    BotInfoTest() {
        TweenManager::Main().KillAll();
        SceneObject* hp = label.AddChild(std::make_unique<SceneObject>("Hp", RenderTag::HealthBar));
        hp->SetLocalScale({2.0f, 0.2f});
        hp->SetColor(Color{1.0f, 0.0f, 0.0f, 1.0f});
        SceneObject* extra =
            label.AddChild(std::make_unique<SceneObject>("Extra", RenderTag::HealthBar));
        extra->SetLocalScale({2.0f, 0.2f});
        label.AddChild(std::make_unique<SceneObject>("Name", RenderTag::Label));
    }
    // The body runs before the label member is destroyed, so no tween outlives the bars it moves.
    ~BotInfoTest() override { TweenManager::Main().KillAll(); }

    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            TweenManager::Main().Update(dt, dt);
        }
    }

    SceneObject label{"Label", RenderTag::Label};
};

TEST_F(BotInfoTest, HealthBarDropsAtOnceAndTrailingBarCatchesUpInHalfASecond) {
    BotInfo info(label);
    info.Init(false);
    // Half health halves the full width of 2 to 1; the height of 0.2 stays.
    info.UpdateHp(50.0f, 100.0f);
    EXPECT_FLOAT_EQ(info.HpRect()->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(info.HpRect()->LocalScale().y, 0.2f);
    EXPECT_FLOAT_EQ(info.ExtraRect()->LocalScale().x, 2.0f);

    Frames(1, 0.25f);
    // The trail moves linearly from 2 to 1 in 0.5 s, so 0.25 s brings it to 1.5.
    EXPECT_NEAR(info.ExtraRect()->LocalScale().x, 1.5f, 1e-5f);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(info.ExtraRect()->LocalScale().x, 1.0f);
}

TEST_F(BotInfoTest, SecondHitRestartsTrailFromItsCurrentWidth) {
    BotInfo info(label);
    info.Init(false);
    info.UpdateHp(50.0f, 100.0f);
    Frames(1, 0.25f);  // trail at 1.5
    // A quarter of the full width 2 is 0.5: the bar is scaled from its width at full health, not
    // from the 1.0 left by the first hit.
    info.UpdateHp(25.0f, 100.0f);
    EXPECT_FLOAT_EQ(info.HpRect()->LocalScale().x, 0.5f);
    Frames(1, 0.25f);  // halfway from 1.5 to 0.5
    EXPECT_NEAR(info.ExtraRect()->LocalScale().x, 1.0f, 1e-5f);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(info.ExtraRect()->LocalScale().x, 0.5f);
    // Nothing is left running, so the first trail was replaced by the second rather than left
    // beside it to pull the bar back towards 1.
    EXPECT_EQ(TweenManager::Main().ActiveCount(), 0u);
}

TEST_F(BotInfoTest, PossessedBarIsGreenOthersKeepTheirColour) {
    BotInfo possessed(label);
    possessed.Init(true);
    EXPECT_EQ(possessed.HpRect()->GetColor(), (Color{0.0f, 1.0f, 0.0f, 1.0f}));

    // This label has only an Hp child, so construction and Init also run here with no Extra or
    // Name to find.
    SceneObject other{"Label"};
    other.AddChild(std::make_unique<SceneObject>("Hp"))->SetColor(Color{0.5f, 0.5f, 1.0f, 1.0f});
    BotInfo bot(other);
    bot.Init(false);
    EXPECT_EQ(bot.HpRect()->GetColor(), (Color{0.5f, 0.5f, 1.0f, 1.0f}));
}

TEST_F(BotInfoTest, NameAndVisibility) {
    BotInfo info(label);
    info.UpdateName("Kieran");
    EXPECT_EQ(info.NameText()->Text(), "Kieran");
    info.SetActive(false);
    EXPECT_FALSE(label.ActiveSelf());
    info.SetActive(true);
    EXPECT_TRUE(label.ActiveSelf());
}

TEST_F(BotInfoTest, HealthBelowZeroShowsAnEmptyBar) {
    BotInfo info(label);
    info.Init(false);
    // Unclamped, -7 of 100 would give a width of -0.14 and a mirrored bar; the width stops at 0.
    info.UpdateHp(-7.0f, 100.0f);
    EXPECT_FLOAT_EQ(info.HpRect()->LocalScale().x, 0.0f);
}

}  // namespace
}  // namespace tanks
