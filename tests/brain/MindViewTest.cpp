// The view of a bot's mind, filled from a real bot of the test arena in situations built
// by hand: it shows what the brain, the planner, the memory and the weapons hold.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "arms/weapons/Weapon.h"
#include "arms/weapons/WeaponSystem.h"
#include "brain/MindView.h"
#include "brain/MindViewBuilder.h"
#include "brain/goals/GoalComposite.h"
#include "core/GoalFixture.h"

namespace tanks::test {
namespace {

// A goal of a hand-built tree: a given type and a status that stays, with subgoals
// (Base GoalComposite) or without (Base Goal).
template <class Base>
class FixedGoalOf : public Base {
public:
    FixedGoalOf(Tank& bot, GoalType goalType, GoalStatus fixed) : Base(&bot, goalType) {
        this->status = fixed;
    }
    void Activate() override {}
    GoalStatus Process() override { return this->status; }
    void Terminate() override {}
};
using FixedComposite = FixedGoalOf<GoalComposite>;
using FixedGoal = FixedGoalOf<Goal>;

class MindViewTest : public GoalOnTankTest {
protected:
    // One frame of the bot's thinking: the search answers, then the brain runs.
    void Think() {
        scene->Paths().BeginFrame();
        bot->GetPathPlanner().UpdateGame();
        bot->GetBrain().Process();
    }
    const MindView& View() {
        FillMindView(*bot, view);
        return view;
    }
    const MindView::MemoryEntry* Remembered(const Tank& opponent) const {
        for (const MindView::MemoryEntry& entry : view.memory) {
            if (entry.tankId == opponent.ID()) {
                return &entry;
            }
        }
        return nullptr;
    }

    MindView view;
};

TEST_F(MindViewTest, AnArbitrationWaitsOnItsSearchThenShowsTheWinnerAndItsPath) {
    Place(*bot, {4.5f, 5.0f});
    Place(*enemy, {7.5f, 5.0f});
    Sense();
    bot->SetHealth(25.0f);  // hurt, with a health item near: it fetches health
    Think();
    const GoalThink& brain = bot->GetBrain();
    {
        const MindView& v = View();
        EXPECT_TRUE(v.arbitrating);
        EXPECT_TRUE(v.searchPending);
        EXPECT_EQ(v.queueLength, 1);
        EXPECT_TRUE(v.goals.empty());  // no strategy runs while it waits
        ASSERT_EQ(v.scores.size(), 3u);
        EXPECT_EQ(v.scores[0].installs, GoalType::Explore);
        EXPECT_EQ(v.scores[1].installs, GoalType::AttackTarget);
        EXPECT_EQ(v.scores[2].installs, GoalType::GetItem);
        EXPECT_FLOAT_EQ(v.scores[0].score, 0.05f * brain.InstantEvaluators()[0]->CharacterBias());
        EXPECT_FLOAT_EQ(v.scores[1].score,
                        0.25f * 0.5f * brain.InstantEvaluators()[1]->CharacterBias());
        EXPECT_TRUE(v.scores[2].waiting && v.scores[2].awaited);
        EXPECT_FALSE(v.scores[0].awaited || v.scores[1].awaited);
        // Of the instant ones, the attack leads for now.
        EXPECT_TRUE(v.scores[1].chosen);
        EXPECT_FALSE(v.scores[0].chosen || v.scores[2].chosen);
    }
    Think();
    {
        const MindView& v = View();
        EXPECT_FALSE(v.arbitrating);
        // The scores are those the arbitration chose by, and the winner is marked.
        ASSERT_EQ(v.scores.size(), 3u);
        EXPECT_FLOAT_EQ(v.scores[2].score, brain.BestValue());
        EXPECT_TRUE(v.scores[2].chosen);
        EXPECT_FALSE(v.scores[0].chosen || v.scores[1].chosen || v.scores[2].awaited);
        ASSERT_FALSE(v.goals.empty());
        EXPECT_EQ(v.goals[0].type, GoalType::GetItem);
        EXPECT_EQ(v.goals[0].status, GoalStatus::Active);
        EXPECT_EQ(v.goals[0].depth, 0);
        // The new strategy asked for its own search at once.
        EXPECT_TRUE(v.searchPending);
    }
    scene->Paths().BeginFrame();  // delivered, not yet reported to the bot
    const MindView& v = View();
    EXPECT_FALSE(v.searchPending);
    EXPECT_EQ(v.queueLength, 0);
    // The item search's figures and its path, raw and smoothed.
    EXPECT_TRUE(v.searchRan);
    EXPECT_TRUE(v.searchForItem);
    EXPECT_GT(v.searchExpanded, 0);
    EXPECT_GE(v.searchSeconds, 0.0f);
    ASSERT_GE(v.searchNodes.size(), 2u);
    ASSERT_GE(v.pathPoints.size(), 2u);
    EXPECT_LE(v.pathPoints.size(), v.searchNodes.size() + 1);  // the start, smoothed
    EXPECT_EQ(v.pathPoints.front(), bot->Pos());
    EXPECT_EQ(v.pathPoints.back(), v.searchNodes.back());  // the item's node
}

TEST_F(MindViewTest, TheGoalTreeIsListedTopFirstWithItsStatuses) {
    auto top = std::make_unique<FixedComposite>(*bot, GoalType::AttackTarget, GoalStatus::Active);
    auto hunt = std::make_unique<FixedComposite>(*bot, GoalType::HuntTarget, GoalStatus::Active);
    hunt->AddSubgoal(std::make_unique<FixedGoal>(*bot, GoalType::Wander, GoalStatus::Failed));
    // The stack of the top goal: queued first, pushed on top of it last.
    top->AddSubgoal(
        std::make_unique<FixedGoal>(*bot, GoalType::MoveToPosition, GoalStatus::Inactive));
    top->AddSubgoal(std::move(hunt));
    bot->GetBrain().Reset();
    bot->GetBrain().AddSubgoal(std::move(top));

    struct Expected {
        GoalType type;
        GoalStatus status;
        int depth;
    };
    const Expected expected[] = {
        {GoalType::AttackTarget, GoalStatus::Active, 0},
        {GoalType::HuntTarget, GoalStatus::Active, 1},
        {GoalType::Wander, GoalStatus::Failed, 2},
        {GoalType::MoveToPosition, GoalStatus::Inactive, 1},
    };
    const MindView& v = View();
    ASSERT_EQ(v.goals.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(v.goals[i].type, expected[i].type);
        EXPECT_EQ(v.goals[i].status, expected[i].status);
        EXPECT_EQ(v.goals[i].depth, expected[i].depth);
    }
}

TEST_F(MindViewTest, MemoryRecordsTellSeenFromHeardAndMarkTheTarget) {
    Tank& behindWall = *scene->GetWorld().Entities()[0];
    Place(*bot, {2.5f, 0.0f});
    Place(*enemy, {6.5f, 0.0f});       // in the open, 4 units away: seen and shootable
    Place(behindWall, {-3.5f, 0.0f});  // behind the middle walls, 6 units away: only heard
    Sense();
    ASSERT_EQ(bot->GetTargetingSystem().GetTarget(), enemy);
    View();
    struct Expected {
        const Tank* tank;
        bool visible;
        bool heardOnly;
        bool shootable;
        bool target;
    };
    const Expected expected[] = {
        {enemy, true, false, true, true},
        {&behindWall, false, true, false, false},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.tank->Name());
        const MindView::MemoryEntry* entry = Remembered(*e.tank);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->visible, e.visible);
        EXPECT_EQ(entry->heardOnly, e.heardOnly);
        EXPECT_EQ(entry->shootable, e.shootable);
        EXPECT_EQ(entry->target, e.target);
        EXPECT_EQ(entry->lastSensedPosition, e.tank->Pos());
        EXPECT_TRUE(entry->remembered);
        EXPECT_FLOAT_EQ(entry->age, 0.0f);
    }
    EXPECT_TRUE(view.hasTarget);
    EXPECT_EQ(view.targetPosition, enemy->Pos());

    // Records age with the match clock and are forgotten after the memory span.
    const float span = bot->GetSensoryMemory().MemorySpan();
    Clock::Main().Tick(0.25f);
    View();
    EXPECT_FLOAT_EQ(Remembered(*enemy)->age, 0.25f);
    while (Clock::Main().Time() <= span + 0.5f) {
        Clock::Main().Tick(0.25f);
    }
    View();
    EXPECT_FALSE(Remembered(*enemy)->remembered);
}

TEST_F(MindViewTest, WeaponsShowTheirRatingsAtTheChoiceAndTheAimItsLeadAndNoise) {
    Place(*bot, {2.5f, 0.0f}, {1.0f, 0.0f});
    Place(*enemy, {6.5f, 0.0f}, {0.0f, 1.0f});
    WeaponSystem& weapons = bot->GetWeaponSystem();
    weapons.AddWeapon(ItemType::Shotgun);
    Sense();
    weapons.SelectWeapon();
    const MindView& chosen = View();
    EXPECT_FLOAT_EQ(chosen.choiceDistance, 4.0f);
    ASSERT_EQ(chosen.weapons.size(), 2u);
    int inHand = 0;
    for (const MindView::WeaponEntry& entry : chosen.weapons) {
        SCOPED_TRACE(ItemKindName(entry.kind));
        Weapon* weapon = weapons.GetWeaponFromInventory(entry.kind);
        ASSERT_NE(weapon, nullptr);
        EXPECT_FLOAT_EQ(entry.desirability, weapon->GetDesirability(4.0f));
        EXPECT_EQ(entry.inHand, weapon == weapons.CurrentWeapon());
        EXPECT_EQ(entry.rounds, weapon->RoundsRemaining());
        inHand += entry.inHand ? 1 : 0;
    }
    EXPECT_EQ(inHand, 1);

    // Aim with the blaster at a target driving across: the aim leads it.
    weapons.ChangeWeapon(ItemType::Blaster);
    enemy->SetSpeed(enemy->MaxSpeed());
    for (int frame = 0; frame < 120; ++frame) {
        Clock::Main().Tick(1.0f / 60.0f);
        Sense();
        weapons.TakeAimAndShoot();
    }
    const MindView& v = View();
    EXPECT_TRUE(v.aiming);
    ASSERT_GE(v.aimAge, 0.0f);
    EXPECT_TRUE(v.aimLed);
    EXPECT_EQ(v.aimTarget, enemy->Pos());
    EXPECT_GT(v.aimPoint.y, v.aimTarget.y);  // ahead of the target along its travel
    ASSERT_GE(v.noiseAge, 0.0f);
    EXPECT_GT(v.noiseLimit, 0.0f);
    EXPECT_LE(std::fabs(v.noiseAngle), v.noiseLimit);
    // The noisy aim is the aim turned about the bot by the noise drawn.
    const Vector2 toAim = v.aimPoint - v.position;
    const Vector2 toNoisy = v.noisyPoint - v.position;
    EXPECT_NEAR(toNoisy.Length(), toAim.Length(), 1e-4f);
    const float turned = std::atan2(toAim.x * toNoisy.y - toAim.y * toNoisy.x,
                                    toAim.x * toNoisy.x + toAim.y * toNoisy.y);
    EXPECT_NEAR(turned, v.noiseAngle, 1e-4f);
}

}  // namespace
}  // namespace tanks::test
