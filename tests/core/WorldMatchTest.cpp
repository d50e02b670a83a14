// The world's match: tanks for both modes, names, results of matches and series, the next
// match and the restart, the camera, and a paused game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "agent/Tank.h"
#include "arms/weapons/Weapon.h"
#include "arms/weapons/WeaponSystem.h"
#include "core/BattleFixture.h"
#include "core/World.h"
#include "entity/Telegram.h"
#include "platform/SceneObject.h"
#include "ui/IngameMenu.h"
#include "ui/UserInput.h"

namespace tanks::test {
namespace {

class WorldMatchTest : public BattleTest {
protected:
    World& GetWorld() const { return scene->GetWorld(); }
    IngameMenu& Menu() const { return scene->Menu(); }

    // `victim` dies by `killer`'s hand, and the killer is credited as a hit would do it.
    static void Kill(Tank& victim, Tank& killer) {
        // The damage is far above the 100 health of a level one tank, so one call kills. The
        // credit is a separate message sent afterwards, so whatever the death sets off, such as
        // the end of a match, runs before this kill is counted.
        victim.ReceiveDmg(1000.0f, &killer);
        killer.HandleMessage(
            Telegram(0.0f, victim.ID(), killer.ID(), MessageType::YouKilledMe, nullptr));
    }
    // Every tank of `team` dies, killed by `killer`.
    void KillTeam(const std::vector<Tank*>& team, Tank& killer) {
        for (Tank* bot : team) {
            // Tanks already dead are skipped, so none dies twice and the killer gets one credit
            // for each tank that was still alive.
            if (bot->IsAlive()) {
                Kill(*bot, killer);
            }
        }
    }
    // Load builds the battle from the setup, so the fields come first. A test that needs another
    // one, such as hasExp, sets it before calling this.
    void LoadTwoSides(int red, int blue, Team player, int matches) {
        setup.mode = GameMode::TwoSides;
        setup.redTeamNb = red;
        setup.blueTeamNb = blue;
        setup.team = player;
        setup.totalMatch = matches;
        Load();
    }
    void LoadSurvival(int tanks, int matches) {
        setup.mode = GameMode::Survival;
        setup.totalPlayer = tanks;
        setup.totalMatch = matches;
        Load();
    }
};

TEST_F(WorldMatchTest, TwoSidesPutsThePlayersTeamFirst) {
    LoadTwoSides(2, 3, Team::Red, 1);
    const auto& tanks = GetWorld().Entities();
    ASSERT_EQ(tanks.size(), 5u);
    for (std::size_t i = 0; i < tanks.size(); ++i) {
        EXPECT_EQ(tanks[i]->Team(), i < 2 ? Team::Red : Team::Blue) << i;
    }
    const int user = GetWorld().CameraBotIdx();
    // The player may take either place in its team, so both red indices are accepted. The camera's
    // index must then lead to the same tank as UserEntity.
    EXPECT_TRUE(user == 0 || user == 1);
    EXPECT_EQ(tanks[static_cast<std::size_t>(user)], GetWorld().UserEntity());
    EXPECT_TRUE(GetWorld().UserEntity()->IsPossessed());
    ASSERT_NE(tanks[0]->Enemies(), nullptr);
    // This compares the pointers, so teammates must share one list and not hold equal copies. The
    // next line checks its content and its order.
    EXPECT_EQ(tanks[0]->Enemies(), tanks[1]->Enemies());  // one set per team
    EXPECT_EQ(*tanks[0]->Enemies(), (std::vector<Tank*>{tanks[2], tanks[3], tanks[4]}));
}

TEST_F(WorldMatchTest, SurvivalPlayerIsAloneOnItsColour) {
    setup.team = Team::Blue;
    LoadSurvival(5, 1);
    const auto& tanks = GetWorld().Entities();
    ASSERT_EQ(tanks.size(), 5u);
    EXPECT_EQ(tanks[0], GetWorld().UserEntity());
    EXPECT_EQ(tanks[0]->Team(), Team::Blue);
    EXPECT_TRUE(tanks[0]->IsPossessed());
    for (std::size_t i = 1; i < tanks.size(); ++i) {
        EXPECT_EQ(tanks[i]->Team(), Team::Red);
        EXPECT_FALSE(tanks[i]->IsPossessed());
        // The four others share the colour red but are not a team: without a list of enemies,
        // colour says nothing about who fights whom.
        EXPECT_EQ(tanks[i]->Enemies(), nullptr);
    }
    EXPECT_EQ(GetWorld().BlueTeamAlive(), 1);
    EXPECT_EQ(GetWorld().RedTeamAlive(), 4);
}

TEST_F(WorldMatchTest, ChosenStartingWeaponGoesToEveryTank) {
    setup.wpType = WpType::Shotgun;
    LoadSurvival(6, 1);
    for (const Tank* bot : GetWorld().Entities()) {
        EXPECT_EQ(bot->GetWeaponSystem().CurrentWeapon()->Type(), ItemType::Shotgun);
    }
}

TEST_F(WorldMatchTest, UserNameReplacesTheShuffledNameOnlyWhenGiven) {
    for (const std::string name : {"", "Ada"}) {
        setup.username = name;
        LoadSurvival(4, 1);
        const std::string& shown = GetWorld().UserEntity()->Name();
        // The shuffle makes the exact name unpredictable, so this branch asks only that it comes
        // from the initial list.
        if (name.empty()) {
            EXPECT_NE(
                std::find(Config::InitialBotNames.begin(), Config::InitialBotNames.end(), shown),
                Config::InitialBotNames.end());
        } else {
            EXPECT_EQ(shown, name);
        }
        // Drops the finished battle before the next round of the loop loads another one from the
        // changed setup.
        scene.reset();
    }
}

// Blue wins the first two matches and red the third; the player's side decides the series
// result.
TEST_F(WorldMatchTest, TwoSidesSeriesWonByBlue) {
    for (const Team player : {Team::Blue, Team::Red}) {
        LoadTwoSides(2, 2, player, 3);
        World& world = GetWorld();
        KillTeam(world.RedTeam(), *world.BlueTeam()[0]);
        world.NextMatch();
        KillTeam(world.RedTeam(), *world.BlueTeam()[0]);
        EXPECT_EQ(world.BlueTeamScore(), 2);
        EXPECT_EQ(world.RedTeamScore(), 0);
        // Two wins out of three already decide the series, yet its result waits until the third
        // match has been played.
        EXPECT_FALSE(Menu().gameResultShown);
        world.NextMatch();
        KillTeam(world.BlueTeam(), *world.RedTeam()[0]);
        EXPECT_EQ(world.RedTeamScore(), 1);
        EXPECT_TRUE(Menu().gameResultShown);
        // The result of the series takes the place of the match result, so the two are not shown
        // together.
        EXPECT_FALSE(Menu().matchResultShown);
        EXPECT_EQ(Menu().gameResultText, player == Team::Blue ? "YOU WIN!" : "YOU LOST!");
        scene.reset();
    }
}

TEST_F(WorldMatchTest, TwoSidesSeriesOfTwoSplitMatchesIsADraw) {
    LoadTwoSides(1, 1, Team::Red, 2);
    World& world = GetWorld();
    KillTeam(world.RedTeam(), *world.BlueTeam()[0]);
    EXPECT_TRUE(Menu().matchResultShown);
    EXPECT_EQ(Menu().matchResultText, "Lost");
    // Goes through the menu's action and not World::NextMatch, because the panel with the match
    // result has to close as well. Each side then has one win, which makes the draw.
    Menu().NextMatchAction();
    EXPECT_FALSE(Menu().matchResultShown);
    KillTeam(world.BlueTeam(), *world.RedTeam()[0]);
    EXPECT_EQ(Menu().gameResultText, "DRAW!");
}

TEST_F(WorldMatchTest, FurtherDeathsAfterTheMatchEndedChangeNoScore) {
    LoadTwoSides(2, 2, Team::Blue, 2);
    World& world = GetWorld();
    KillTeam(world.RedTeam(), *world.BlueTeam()[0]);
    // The further death only proves something once the match has been counted, so the test stops
    // here if it has not.
    ASSERT_EQ(world.MatchesFinished(), 1);
    Kill(*world.BlueTeam()[1], *world.BlueTeam()[0]);  // friendly fire after the end
    EXPECT_EQ(world.MatchesFinished(), 1);
    EXPECT_EQ(world.BlueTeamScore(), 1);
}

TEST_F(WorldMatchTest, UnfinishedMatchLeftByNextMatchDoesNotCount) {
    LoadTwoSides(2, 2, Team::Blue, 2);
    World& world = GetWorld();
    // One of two red tanks is dead, so neither side has won when the next match begins. Nothing is
    // counted, and the dead tank must be alive again.
    Kill(*world.RedTeam()[0], *world.BlueTeam()[0]);
    world.NextMatch();
    EXPECT_EQ(world.MatchesFinished(), 0);
    EXPECT_EQ(world.RedTeamAlive(), 2);
    EXPECT_TRUE(std::all_of(world.Entities().begin(), world.Entities().end(),
                            [](const Tank* bot) { return bot->IsAlive(); }));
}

TEST_F(WorldMatchTest, SurvivalShowsNothingUntilOneTankIsLeft) {
    LoadSurvival(4, 1);
    World& world = GetWorld();
    // A copy, not a reference: the ranking at the end of the match reorders Entities, and tanks[1]
    // must go on meaning the same tank for the last check.
    const std::vector<Tank*> tanks = world.Entities();
    Tank& player = *world.UserEntity();
    // The player's own death leaves three tanks alive and the next one two, so neither ends the
    // match. Only the third death leaves a single survivor.
    Kill(player, *tanks[1]);
    Kill(*tanks[2], *tanks[1]);
    EXPECT_FALSE(Menu().matchResultShown);
    EXPECT_FALSE(Menu().gameResultShown);
    Kill(*tanks[3], *tanks[1]);
    // "Lost" for the match, replaced at once by the series result: tanks[1] has the most
    // kills (the last kill is credited after the ranking, 2 against 0).
    EXPECT_EQ(Menu().matchResultText, "Lost");
    EXPECT_FALSE(Menu().matchResultShown);
    EXPECT_EQ(Menu().gameResultText, "YOU LOST!");
    EXPECT_EQ(world.Entities().front(), tanks[1]);
}

TEST_F(WorldMatchTest, SurvivalPlayerLastAliveWinsTheMatch) {
    // With a second match still to come, the first result stays on the menu and is not replaced by
    // that of the series.
    LoadSurvival(3, 2);
    World& world = GetWorld();
    const std::vector<Tank*> tanks = world.Entities();
    Kill(*tanks[1], *tanks[0]);
    Kill(*tanks[2], *tanks[0]);
    EXPECT_TRUE(Menu().matchResultShown);
    EXPECT_EQ(Menu().matchResultText, "Win");
}

TEST_F(WorldMatchTest, NextMatchKeepsLevelsAndRaisedStats) {
    setup.hasExp = true;
    LoadSurvival(6, 3);
    World& world = GetWorld();
    const std::vector<Tank*> tanks = world.Entities();
    // Three kills reach the threshold of level 3 (3*2/2 = 3). Tanks 0, 4 and 5 are still alive, so
    // the match is unfinished when NextMatch is called.
    for (std::size_t i = 1; i <= 3; ++i) {
        Kill(*tanks[i], *tanks[0]);
    }
    ASSERT_EQ(tanks[0]->Lv(), 3);
    const float raisedMax = tanks[0]->MaxHealth();
    // Lowered on purpose: at full health the last check could not tell a refill to the raised
    // maximum from health left alone.
    tanks[0]->SetHealth(10.0f);
    world.NextMatch();
    EXPECT_EQ(tanks[0]->Lv(), 3);
    EXPECT_EQ(tanks[0]->Kill(), 3);
    EXPECT_FLOAT_EQ(tanks[0]->MaxHealth(), raisedMax);
    EXPECT_FLOAT_EQ(tanks[0]->Health(), raisedMax);
}

TEST_F(WorldMatchTest, RestartReturnsEveryTankToLevelOneAndClearsTheScore) {
    setup.hasExp = true;
    LoadTwoSides(3, 3, Team::Blue, 3);
    World& world = GetWorld();
    KillTeam(world.RedTeam(), *world.BlueTeam()[0]);
    // Makes sure there is a raised level to take back; otherwise the checks for level 1 after the
    // restart would prove nothing.
    ASSERT_GT(world.BlueTeam()[0]->Lv(), 1);
    Menu().RestartAction();
    EXPECT_EQ(world.BlueTeamScore(), 0);
    EXPECT_EQ(world.RedTeamScore(), 0);
    for (const Tank* bot : world.Entities()) {
        EXPECT_EQ(bot->Lv(), 1);
        EXPECT_FLOAT_EQ(bot->Health(), 100.0f);
        EXPECT_FLOAT_EQ(bot->MaxHealth(), 100.0f);
        EXPECT_EQ(bot->Kill(), 0);
        EXPECT_EQ(bot->Dead(), 0);
    }
    // The checks above read the world's own values. ShowKD is called before the texts are read, so
    // these cover what the menu displays.
    Menu().ShowKD();
    EXPECT_EQ(Menu().blueTeamScoreText, "0");
    EXPECT_EQ(Menu().redTeamScoreText, "0");
}

TEST_F(WorldMatchTest, CameraHoldsEightUnitsBelowTheFollowedTankAndEasesAfterIt) {
    LoadSurvival(2, 1);
    World& world = GetWorld();
    Tank& followed = *world.UserEntity();
    const Vector2 start = followed.Pos();
    EXPECT_EQ(world.Camera()->LocalPosition(), (Vector2{start.x, start.y - 8.0f}));
    followed.SetPos(start + Vector2{2.0f, 0.0f});
    // The tank moved 2 units, so half of the way puts the camera 1 unit past the start. The longer
    // step that follows must land exactly on 2 and not overshoot.
    world.ControlCamera(0.1f, true);  // half of the way
    EXPECT_NEAR(world.Camera()->LocalPosition().x, start.x + 1.0f, 1e-4f);
    world.ControlCamera(0.5f, true);  // the fraction is clamped to 1
    EXPECT_NEAR(world.Camera()->LocalPosition().x, start.x + 2.0f, 1e-4f);
}

TEST_F(WorldMatchTest, CameraSkipsTheDeadAndWraps) {
    LoadSurvival(4, 1);
    World& world = GetWorld();
    const std::vector<Tank*> tanks = world.Entities();
    ASSERT_EQ(world.CameraBotIdx(), 0);
    Kill(*tanks[1], *tanks[2]);
    // The search goes from 0 past the dead tank 1 to 2, and the tracked mark moves along. Going
    // back, it skips 1 again to reach 0, then wraps to 3.
    world.SwitchTargetCamera(+1);
    EXPECT_EQ(world.CameraBotIdx(), 2);
    EXPECT_TRUE(tanks[2]->IsTracked());
    EXPECT_FALSE(tanks[0]->IsTracked());
    world.SwitchTargetCamera(-1);
    world.SwitchTargetCamera(-1);  // from 0 to the last
    EXPECT_EQ(world.CameraBotIdx(), 3);
}

TEST_F(WorldMatchTest, FollowedTankDyingShowsTheSpectatorControls) {
    LoadSurvival(4, 1);
    World& world = GetWorld();
    const std::vector<Tank*> tanks = world.Entities();
    // The camera follows the player at index 0, so this death moves it to the next living tank
    // without a call to SwitchTargetCamera. The next match hides the spectator controls and
    // returns the camera to the player.
    Kill(*tanks[0], *tanks[1]);
    EXPECT_TRUE(scene->Controls().SwitchCamActionsShown());
    EXPECT_TRUE(Menu().speedUpPanelShown);
    EXPECT_EQ(world.CameraBotIdx(), 1);
    world.NextMatch();
    EXPECT_FALSE(scene->Controls().SwitchCamActionsShown());
    EXPECT_EQ(world.CameraBotIdx(), 0);
    EXPECT_TRUE(tanks[0]->IsTracked());
}

TEST_F(WorldMatchTest, CameraKeepsItsIndexWhenNoTankIsAlive) {
    LoadSurvival(2, 1);
    World& world = GetWorld();
    for (Tank* bot : world.Entities()) {
        bot->SetDead();
    }
    // With nobody alive the search finds no target. It must still end, and leave the index as it
    // was.
    world.SwitchTargetCamera(+1);
    EXPECT_EQ(world.CameraBotIdx(), 0);
}

TEST_F(WorldMatchTest, WeaponSelectionOfADeadPlayerChangesNothing) {
    LoadSurvival(3, 1);
    World& world = GetWorld();
    Tank& player = *world.UserEntity();
    player.GetWeaponSystem().AddWeapon(ItemType::RailGun);
    Kill(player, *world.Entities()[1]);
    // The player carries the rail gun, so only being dead can make this click fail. The test below
    // clicks the same button with a living player and gets the weapon.
    scene->Controls().Weapons()[4]->Click();
    EXPECT_NE(player.GetWeaponSystem().CurrentWeapon()->Type(), ItemType::RailGun);
}

TEST_F(WorldMatchTest, WeaponButtonSelectsACarriedKind) {
    LoadSurvival(3, 1);
    World& world = GetWorld();
    Tank& player = *world.UserEntity();
    player.GetWeaponSystem().AddWeapon(ItemType::RailGun);
    scene->Controls().Weapons()[4]->Click();
    EXPECT_EQ(scene->Controls().WpIndex(), 4);
    EXPECT_EQ(player.GetWeaponSystem().CurrentWeapon()->Type(), ItemType::RailGun);
    scene->Controls().Weapons()[3]->Click();  // no rocket launcher carried
    EXPECT_EQ(player.GetWeaponSystem().CurrentWeapon()->Type(), ItemType::RailGun);
}

// While the frame time is 0 nothing of the battle moves, turns, aims or fires; the menu
// still answers the keyboard and finishes a button press in real time.
TEST_F(WorldMatchTest, PausedBattleIsLeftUntouched) {
    LoadSurvival(6, 1);
    // Lets the battle get going first, so that the pause has moving tanks to hold still.
    RunFor(3.0f);
    World& world = GetWorld();
    struct Snapshot {
        Vector2 pos;
        Vector2 heading;
        float health;
        // Compares the floats exactly, so even the smallest drift of a tank during the pause would
        // fail the test.
        bool operator==(const Snapshot&) const = default;
    };
    auto snapshot = [&world] {
        std::vector<Snapshot> all;
        for (const Tank* bot : world.Entities()) {
            all.push_back({bot->Pos(), bot->Heading(), bot->Health()});
        }
        return all;
    };
    Menu().PauseGameAction();
    const auto before = snapshot();
    const std::size_t shots = world.Projectiles().size();
    RunFor(2.0f);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(world.Projectiles().size(), shots);
    bool resumed = false;
    // The action is not run at once but when the press has finished. It writes to a local variable
    // by reference, which is still in scope when RunFor gets there.
    Menu().Press([&resumed] { resumed = true; });
    // Escape is held for a single frame and then let go, so it counts as one press: the pause
    // panel closes and the time scale is back at 1.
    Input::Main().SetKey(Key::Escape, true);
    scene->Frame(1.0f / 60.0f);
    Input::Main().SetKey(Key::Escape, false);
    EXPECT_FALSE(Menu().pausePanelShown);
    EXPECT_FLOAT_EQ(Clock::Main().TimeScale(), 1.0f);
    RunFor(0.2f);
    EXPECT_TRUE(resumed);
    // Shows that the battle really goes on after the pause. Without this, a world that stayed
    // frozen would pass the checks above.
    RunFor(1.0f);
    EXPECT_NE(snapshot(), before);
}

}  // namespace
}  // namespace tanks::test
