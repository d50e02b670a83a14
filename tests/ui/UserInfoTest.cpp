// The heads-up display's texts, pop-ups and kill feed.
#include "ui/UserInfo.h"

#include <gtest/gtest.h>

#include <vector>

#include "agent/Tank.h"
#include "agent/TankTestWorld.h"
#include "arms/weapons/Weapon.h"
#include "arms/weapons/WeaponSystem.h"
#include "platform/Input.h"
#include "ui/UserInput.h"
#include "ui/WeaponInfoButton.h"

namespace tanks {
namespace {

using testing::TankTestWorld;

// Tests the heads-up display at three levels: its static text formatters, direct calls on the hud
// of a TankTestWorld, and reports that travel there through the battle's events. Health, weapon
// and ammo texts hold just the latest value, whereas kills and stat gains are queued until a
// reader takes them. Taking empties the queue, so no entry is handed out twice.
TEST(UserInfo, HealthShowsItsShortestDecimalForm) {
    EXPECT_EQ(UserInfo::ShortestDecimal(100.0f), "100");
    EXPECT_EQ(UserInfo::ShortestDecimal(94.5f), "94.5");
    EXPECT_EQ(UserInfo::ShortestDecimal(0.0f), "0");
    EXPECT_EQ(UserInfo::ShortestDecimal(88.3f), "88.3");
}

TEST(UserInfo, AmmoTextIsLeftOverMaxOrDashesWhenUnlimited) {
    EXPECT_EQ(UserInfo::AmmoTextFor(20, 50), "20/50");
    EXPECT_EQ(UserInfo::AmmoTextFor(0, 50), "0/50");
    // A count of -1 means unlimited; an empty weapon, with 0 left, still shows its numbers.
    EXPECT_EQ(UserInfo::AmmoTextFor(-1, -1), "--/--");
}

TEST(UserInfo, RefreshShowsTheTanksHealthWeaponAndRounds) {
    TankTestWorld battle;
    Tank& bot = battle.Add({0.0f, 0.0f}, Team::Blue, nullptr, false, ItemType::Shotgun);
    // The shown 94.5 means that 5.5 of the 9.5 damage counted: the tank's defence takes off the
    // other 4.
    bot.ReceiveDmg(9.5f, nullptr);
    battle.hud.Refresh(bot);
    EXPECT_EQ(battle.hud.HealthText(), "94.5");
    EXPECT_EQ(battle.hud.WpText(), "Shotgun");
    EXPECT_EQ(battle.hud.AmmoText(), "20/50");

    bot.GetWeaponSystem().ChangeWeapon(ItemType::Blaster);  // not carried: no change
    // The blaster is reported directly while the bot still holds its shotgun: the display shows
    // the weapon it is told about and does not ask the tank.
    battle.hud.WeaponChanged(*battle.pools.GetBlaster(bot));
    EXPECT_EQ(battle.hud.WpText(), "Blaster");
    EXPECT_EQ(battle.hud.AmmoText(), "--/--");
}

TEST(UserInfo, AmmoOfAWeaponNotInHandOnlyReachesItsButton) {
    TankTestWorld battle;
    Tank& bot = battle.Add({0.0f, 0.0f}, Team::Blue, nullptr, false, ItemType::Blaster);
    Input devices;
    SceneObject buttons{"Weapons"};
    // Five buttons, indexes 0 to 4, because the checks below use the ItemType value as the index
    // into Weapons(). They must exist before input.Init().
    for (int i = 0; i <= 4; ++i) {
        SceneObject* button = buttons.AddChild(std::make_unique<SceneObject>("Button"));
        button->AddChild(std::make_unique<SceneObject>("Name"));
        button->AddChild(std::make_unique<SceneObject>("Rounds"));
    }
    UserInput input(devices, &buttons);
    input.Init();
    // Attached before the reports below, since those are what put the round counts on the buttons.
    battle.hud.SetInput(&input);
    battle.hud.WeaponChanged(*bot.GetWeaponSystem().CurrentWeapon());
    // The false says the launcher is not the weapon in hand, so the main ammo text must keep the
    // blaster's dashes while the launcher's button gets its 9.
    battle.hud.AmmoChanged(*battle.pools.GetRocketLauncher(bot), false);
    EXPECT_EQ(battle.hud.AmmoText(), "--/--");
    EXPECT_EQ(input.Weapons()[static_cast<int>(ItemType::Rocket)]->AmmoText(), "9");
    // A button shows the raw count, so unlimited reads "-1" here and not the dashes of the main
    // text.
    EXPECT_EQ(input.Weapons()[static_cast<int>(ItemType::Blaster)]->AmmoText(), "-1");
    // input is declared after battle and so is destroyed before it; detaching keeps the display
    // from holding a pointer to a dead object.
    battle.hud.SetInput(nullptr);
}

TEST(UserInfo, PopUpsAndKillFeedLinesQueueUntilTaken) {
    TankTestWorld battle;
    Tank& killer = battle.Add({0.0f, 0.0f}, Team::Red);
    Tank& victim = battle.Add({2.0f, 0.0f}, Team::Blue);
    killer.SetName("Max");
    victim.SetName("Tom");
    battle.hud.StatGained(3.0f, "HP");
    battle.hud.Killed(killer, victim);
    // AddedStats only looks at the queue; TakeKillInfos below also empties it.
    ASSERT_EQ(battle.hud.AddedStats().size(), 1u);
    EXPECT_EQ(battle.hud.AddedStats()[0].stat, "HP");
    const auto lines = battle.hud.TakeKillInfos();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].killer, "Max");
    EXPECT_EQ(lines[0].killerTeam, Team::Red);
    EXPECT_EQ(lines[0].victim, "Tom");
    EXPECT_EQ(lines[0].victimTeam, Team::Blue);
    EXPECT_TRUE(battle.hud.KillInfos().empty());
}

// A reader keeping its own lists is handed each line and pop-up once, into the room those
// lists already have, and the display keeps the room of its own.
TEST(UserInfo, HandsEachLineOnceIntoTheReadersOwnList) {
    TankTestWorld battle;
    Tank& killer = battle.Add({0.0f, 0.0f}, Team::Red);
    Tank& victim = battle.Add({2.0f, 0.0f}, Team::Blue);
    killer.SetName("Max");
    victim.SetName("Tom");
    std::vector<KillInfo> lines;
    std::vector<AddedStat> gains;
    battle.hud.Killed(killer, victim);
    battle.hud.StatGained(2.0f, "Atk");
    battle.hud.TakeKillInfos(lines);
    battle.hud.TakeAddedStats(gains);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].victim, "Tom");
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_EQ(gains[0].stat, "Atk");
    // Taking must leave the display its reserved room. Handing its buffer over to the reader's
    // list, which starts with no room, would fail here.
    EXPECT_GE(battle.hud.KillInfos().capacity(), UserInfo::KillInfoRoom);
    EXPECT_GE(battle.hud.AddedStats().capacity(), UserInfo::AddedStatRoom);
    // With nothing new queued, a second take must clear the reader's lists; adding to them would
    // show the old line and gain again.
    battle.hud.TakeKillInfos(lines);
    battle.hud.TakeAddedStats(gains);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(gains.empty());
}

// The tanks reach the display through the battle's events: a tracked tank's damage and
// stat gains, and every kill, arrive without anyone calling the display directly.
TEST(UserInfo, HearsTheTrackedTankThroughTheBattlesEvents) {
    TankTestWorld battle;
    Tank& followed = battle.Add({0.0f, 0.0f}, Team::Blue);
    Tank& other = battle.Add({2.0f, 0.0f}, Team::Blue);
    followed.SetTrack(true);
    followed.ReceiveDmg(12.0f, nullptr);
    const std::string shown = UserInfo::ShortestDecimal(followed.Health());
    // Worked out from the tank's own defence, so the test holds whatever that is: a defence of 4
    // gives 100 - (12 - 4) = 92.
    EXPECT_EQ(shown, UserInfo::ShortestDecimal(100.0f - (12.0f - followed.Defence())));
    EXPECT_EQ(battle.hud.HealthText(), shown);
    other.ReceiveDmg(30.0f, nullptr);
    EXPECT_EQ(battle.hud.HealthText(), shown);  // not followed: not shown
    // Reported to the world and not to the display, so the kill can reach the queue only through
    // the battle's events.
    battle.world.TankDestroyed(other, &followed);
    ASSERT_EQ(battle.hud.KillInfos().size(), 1u);
    EXPECT_EQ(battle.hud.KillInfos()[0].victim, other.Name());
}

// Without a display the battle's events go nowhere.
TEST(UserInfo, ABattleWithoutADisplayIgnoresTheEvents) {
    // No display is attached to this context, so the check is simply that both calls return.
    BattleContext context;
    EXPECT_NO_FATAL_FAILURE(context.Events().HealthChanged(50.0f));
    EXPECT_NO_FATAL_FAILURE(context.Events().StatGained(1.0f, "Atk"));
}

}  // namespace
}  // namespace tanks
