/*
 * Fixes the shared constants that other code and stored data rely on: the numbers behind the
 * enumerations, the team colours, the bot names and the list of weapons. The bot names are a
 * global list that can be changed, so the test that checks them resets it first and again after
 * disturbing it. The other tests only read.
 */
#include "vocabulary/Config.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tanks {
namespace {

// Settings are stored as these integers, so renumbering a value would change the meaning of
// preferences already saved.
TEST(Config, EnumerationValuesAreTheStoredNumbers) {
    EXPECT_EQ(static_cast<int>(GameMode::Survival), 0);
    EXPECT_EQ(static_cast<int>(GameMode::TwoSides), 1);
    EXPECT_EQ(static_cast<int>(GameDifficulty::Hard), 2);
    EXPECT_EQ(static_cast<int>(Team::Red), 1);
    EXPECT_EQ(static_cast<int>(ItemType::Blaster), 1);
    EXPECT_EQ(static_cast<int>(ItemType::Health), 5);
    EXPECT_EQ(static_cast<int>(WpType::Shotgun), 2);
    EXPECT_EQ(static_cast<int>(ControlType::Instruction), 1);
    EXPECT_EQ(ToItemType(WpType::Blaster), ItemType::Blaster);
    EXPECT_EQ(ToItemType(WpType::Shotgun), ItemType::Shotgun);
}

// Team 7 names neither side and still gets red, so the function has an answer for a bad value too.
TEST(Config, GetColorGivesRedForAnythingButBlue) {
    EXPECT_EQ(Config::GetColor(Team::Blue), Color::FromBytes(126, 107, 255, 255));
    EXPECT_EQ(Config::GetColor(Team::Red), Config::RedColor);
    EXPECT_EQ(Config::GetColor(static_cast<Team>(7)), Config::RedColor);
    EXPECT_FLOAT_EQ(Config::RedColor.g, 11.0f / 255.0f);
}

// Both the names and their order are fixed; a changed order would give seeded battles other names.
TEST(Config, BotNamesAreFourteenDistinctNamesAndCanBeReset) {
    Config::ResetBotNames();
    // The first order decides which names a seeded battle hands out.
    const std::vector<std::string> firstOrder = {
        "Hayden", "Benjamin",    "Ryan",  "Jude",    "Spencer",  "Tom",     "Ben",
        "Max",    "Christopher", "Aidan", "Charles", "Nicholas", "William", "Kieran"};
    EXPECT_EQ(std::vector<std::string>(Config::BotNames.begin(), Config::BotNames.end()),
              firstOrder);
    // A set drops duplicates, so its size is 14 only if no name occurs twice.
    std::set<std::string> distinct(Config::BotNames.begin(), Config::BotNames.end());
    EXPECT_EQ(distinct.size(), 14u);
    // Swapping the ends puts "Kieran" first, so the checks below pass only if the reset really
    // restores the order.
    std::swap(Config::BotNames[0], Config::BotNames[13]);
    Config::ResetBotNames();
    EXPECT_EQ(Config::BotNames[0], "Hayden");
    EXPECT_EQ(Config::BotNames[8], "Christopher");
}

// The list and IsWeapon must agree: whatever is listed counts as a weapon, and Health does not.
TEST(Config, WeaponTypesListEveryWeaponInOrder) {
    ASSERT_EQ(Config::WeaponTypes.size(), 4u);
    EXPECT_EQ(Config::WeaponTypes[0], ItemType::Blaster);
    EXPECT_EQ(Config::WeaponTypes[1], ItemType::Shotgun);
    EXPECT_EQ(Config::WeaponTypes[3], ItemType::RailGun);
    for (ItemType t : Config::WeaponTypes)
        EXPECT_TRUE(IsWeapon(t));
    EXPECT_FALSE(IsWeapon(ItemType::Health));
}

}  // namespace
}  // namespace tanks
