/*
 * Checks how the battle settings travel between a GameSetup and the stored preferences, and how
 * the menu's steppers change them. Save writes each stored field under its own key; Load reads
 * them back, fills in defaults for missing keys and repairs numbers out of range with a warning;
 * Init does the same but only the first time. Most tests use preferences held in memory, while the
 * file tests write to a temporary folder and open the file again as a later run would. Warnings
 * are counted with a LogCapture, which has to exist before the call it observes.
 */
#include "core/GameSetup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/TempDir.h"

namespace tanks {
namespace {

// Mode and user name are changed beforehand, so the test also shows that Load overwrites fields
// whose keys are missing instead of leaving them alone.
TEST(GameSetup, AFirstRunGivesTheDefaults) {
    Preferences prefs;
    GameSetup setup;
    setup.mode = GameMode::Survival;
    setup.username = "changed";
    LogCapture log;
    setup.Load(prefs);
    EXPECT_EQ(setup.mode, GameMode::TwoSides);
    EXPECT_TRUE(setup.hasItems);
    EXPECT_FALSE(setup.hasFOV);
    EXPECT_TRUE(setup.hasExp);
    EXPECT_FALSE(setup.canHitAlly);
    EXPECT_EQ(setup.mapIdx, 0);
    EXPECT_EQ(setup.team, Team::Blue);
    EXPECT_EQ(setup.wpType, WpType::Random);
    EXPECT_EQ(setup.redTeamNb, 1);
    EXPECT_EQ(setup.blueTeamNb, 1);
    EXPECT_EQ(setup.totalPlayer, 5);
    EXPECT_EQ(setup.difficulty, GameDifficulty::Easy);
    EXPECT_EQ(setup.totalMatch, 1);
    EXPECT_EQ(setup.username, "Player");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_TRUE(prefs.Entries().empty());  // loading stores nothing
}

// Only 1 means true; 2 and -1 are false, unlike the usual conversion from integer to bool. The
// same number goes under all four keys, so one load checks every flag.
TEST(GameSetup, AStoredBoolIsTrueOnlyWhenItIsOne) {
    struct Case {
        int stored;
        bool expected;
    };
    for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        Preferences prefs;
        for (auto key :
             {GameSetup::itemKey, GameSetup::fovKey, GameSetup::expKey, GameSetup::hitAllyKey}) {
            prefs.SetInt(key, c.stored);
        }
        GameSetup setup;
        setup.Load(prefs);
        EXPECT_EQ(setup.hasItems, c.expected) << c.stored;
        EXPECT_EQ(setup.hasFOV, c.expected) << c.stored;
        EXPECT_EQ(setup.hasExp, c.expected) << c.stored;
        EXPECT_EQ(setup.canHitAlly, c.expected) << c.stored;
    }
}

// Each value differs from its default, so a field that was not saved or not loaded shows up. The
// two team sizes also differ from each other, which would reveal swapped keys.
TEST(GameSetup, SaveThenLoadKeepsEveryValue) {
    Preferences prefs;
    GameSetup saved;
    saved.mode = GameMode::Survival;
    saved.hasItems = false;
    saved.hasFOV = true;
    saved.hasExp = false;
    saved.canHitAlly = true;
    saved.mapIdx = 7;
    saved.team = Team::Red;
    saved.wpType = WpType::Shotgun;
    saved.redTeamNb = 6;
    saved.blueTeamNb = 3;
    saved.totalPlayer = 12;
    saved.difficulty = GameDifficulty::Hard;
    saved.totalMatch = 9;
    saved.username = "Zoë \"Z\" = 1\nsecond line";
    ASSERT_TRUE(saved.Save(prefs));

    std::set<std::string> keys;
    for (const auto& [key, value] : prefs.Entries())
        keys.insert(key);
    // The keys are spelled out here instead of taken from the constants, because a renamed key
    // would no longer find settings already stored. The comparison is exact, so a new stored field
    // must be added to this list.
    EXPECT_EQ(keys, (std::set<std::string>{"mode", "item", "fov", "exp", "hitAlly", "mapId", "team",
                                           "wp", "redTeamNb", "blueTeamNb", "totalPlayer",
                                           "difficulty", "totalMatch", "username"}));
    EXPECT_EQ(prefs.GetInt("fov"), 1);
    // The fallback of 7 tells a stored 0 apart from a missing key.
    EXPECT_EQ(prefs.GetInt("item", 7), 0);

    GameSetup loaded;
    loaded.Load(prefs);
    EXPECT_EQ(loaded.mode, saved.mode);
    EXPECT_EQ(loaded.hasItems, saved.hasItems);
    EXPECT_EQ(loaded.hasFOV, saved.hasFOV);
    EXPECT_EQ(loaded.hasExp, saved.hasExp);
    EXPECT_EQ(loaded.canHitAlly, saved.canHitAlly);
    EXPECT_EQ(loaded.mapIdx, saved.mapIdx);
    EXPECT_EQ(loaded.team, saved.team);
    EXPECT_EQ(loaded.wpType, saved.wpType);
    EXPECT_EQ(loaded.redTeamNb, saved.redTeamNb);
    EXPECT_EQ(loaded.blueTeamNb, saved.blueTeamNb);
    EXPECT_EQ(loaded.totalPlayer, saved.totalPlayer);
    EXPECT_EQ(loaded.difficulty, saved.difficulty);
    EXPECT_EQ(loaded.totalMatch, saved.totalMatch);
    EXPECT_EQ(loaded.username, saved.username);
}

// Numbers are repaired in two ways. Counts and the map index go to the nearest limit, so 40 red
// tanks become 6 and a total of 1 becomes 2. An unknown enumeration value goes to the default
// instead, so mode -1 becomes 1 and not the nearer 0.
TEST(GameSetup, StoredValuesOutOfRangeAreBroughtIntoRange) {
    struct Case {
        std::string_view key;
        int stored;
        int expected;  // the field's value after loading, as an integer
    };
    const std::vector<Case> cases = {
        {GameSetup::modeKey, 2, 1},
        {GameSetup::modeKey, -1, 1},
        {GameSetup::teamKey, 5, 0},
        {GameSetup::teamKey, -3, 0},
        {GameSetup::wpKey, 3, 0},
        {GameSetup::wpKey, -1, 0},
        {GameSetup::difficultyKey, 3, 0},
        {GameSetup::difficultyKey, -2, 0},
        {GameSetup::redTeamNbKey, 40, 6},
        {GameSetup::redTeamNbKey, 0, 1},
        {GameSetup::blueTeamNbKey, 7, 6},
        {GameSetup::blueTeamNbKey, -5, 1},
        {GameSetup::totalPlayerKey, 30, 12},
        {GameSetup::totalPlayerKey, 1, 2},
        {GameSetup::mapIdKey, 8, 7},
        {GameSetup::mapIdKey, -1, 0},
        {GameSetup::totalMatchKey, 0, 1},
        {GameSetup::totalMatchKey, -9, 1},
    };
    // Finds the field that belongs to a key and returns it as an integer. Any key without a branch
    // falls through to totalMatch, so a new kind of case in the table needs its own branch here.
    auto field = [](const GameSetup& s, std::string_view key) {
        if (key == GameSetup::modeKey)
            return static_cast<int>(s.mode);
        if (key == GameSetup::teamKey)
            return static_cast<int>(s.team);
        if (key == GameSetup::wpKey)
            return static_cast<int>(s.wpType);
        if (key == GameSetup::difficultyKey)
            return static_cast<int>(s.difficulty);
        if (key == GameSetup::redTeamNbKey)
            return s.redTeamNb;
        if (key == GameSetup::blueTeamNbKey)
            return s.blueTeamNb;
        if (key == GameSetup::totalPlayerKey)
            return s.totalPlayer;
        if (key == GameSetup::mapIdKey)
            return s.mapIdx;
        return s.totalMatch;
    };
    for (const Case& c : cases) {
        Preferences prefs;
        // Only this key is stored. The others are missing, which gives no warning, so the single
        // warning expected below belongs to this value.
        prefs.SetInt(c.key, c.stored);
        GameSetup setup;
        LogCapture log;
        setup.Load(prefs);
        EXPECT_EQ(field(setup, c.key), c.expected) << c.key << " = " << c.stored;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << c.key;
        EXPECT_TRUE(log.Contains(std::string(c.key))) << c.key;
    }
}

// Values exactly on a limit are valid: 6 and 1 for the sides, 2 for the total, 7 for the map. The
// 500 matches show that this count is not cut down to a small maximum.
TEST(GameSetup, InRangeExtremesAreKeptWithoutWarning) {
    Preferences prefs;
    prefs.SetInt(GameSetup::redTeamNbKey, 6);
    prefs.SetInt(GameSetup::blueTeamNbKey, 1);
    prefs.SetInt(GameSetup::totalPlayerKey, 2);
    prefs.SetInt(GameSetup::mapIdKey, 7);
    prefs.SetInt(GameSetup::totalMatchKey, 500);
    prefs.SetInt(GameSetup::difficultyKey, 2);
    GameSetup setup;
    LogCapture log;
    setup.Load(prefs);
    EXPECT_EQ(setup.redTeamNb, 6);
    EXPECT_EQ(setup.blueTeamNb, 1);
    EXPECT_EQ(setup.totalPlayer, 2);
    EXPECT_EQ(setup.mapIdx, 7);
    EXPECT_EQ(setup.totalMatch, 500);
    EXPECT_EQ(setup.difficulty, GameDifficulty::Hard);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// The repairs of one Load are gathered into a single warning, so the number of warnings does not
// tell how many values were bad.
TEST(GameSetup, SeveralBadValuesGiveOneWarningNamingEach) {
    Preferences prefs;
    prefs.SetInt(GameSetup::redTeamNbKey, 40);
    prefs.SetInt(GameSetup::totalPlayerKey, 30);
    GameSetup setup;
    LogCapture log;
    setup.Load(prefs);
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("redTeamNb"));
    EXPECT_TRUE(log.Contains("totalPlayer"));
}

// The settings as the game keeps them: in a preferences file, read again by a later run.
class GameSetupFile : public ::testing::Test {
protected:
    // Must be declared before the file path, whose initialiser uses it; members are initialised in
    // order of declaration.
    tanks::testing::TempDir dir;
    std::filesystem::path file = dir / "preferences.txt";
};

// The names contain what a text format with one entry per line could trip over: quotes, equals
// signs, line breaks, backslashes, a leading # and outer spaces. The empty name must come back
// empty and not turn into the default "Player". All rounds share one file, so each save must also
// replace the name before it.
TEST_F(GameSetupFile, EveryUserNameComesBackExactlyFromTheFile) {
    const std::vector<std::string> names = {
        "Player", "",           "Zoë",        "名前", "say \"hi\"",
        "a=b",    "two\nlines", "\\ and \\n", "# x",  "  spaced  ",
    };
    for (const std::string& name : names) {
        GameSetup saved;
        saved.username = name;
        saved.mapIdx = 5;
        auto prefs = Preferences::OpenFile(file);
        ASSERT_TRUE(saved.Save(*prefs)) << name;

        LogCapture log;
        // The first preferences object is still alive here, so Save itself must have put the
        // values on disk.
        auto reread = Preferences::OpenFile(file);
        GameSetup loaded;
        loaded.Init(*reread);
        EXPECT_EQ(loaded.username, name);
        EXPECT_EQ(loaded.mapIdx, 5) << name;
        EXPECT_EQ(log.Count(LogLevel::Warning), 0) << name;
    }
}

TEST_F(GameSetupFile, ACorruptFileGivesTheDefaultsAndOneWarning) {
    {
        // The inner block closes the stream, which flushes the text to disk before the file is
        // opened for reading.
        std::ofstream out(file, std::ios::binary);
        // The mapId line is well formed on its own, yet the map stays 0 below: one bad line
        // discards the whole file.
        out << "# tanks preferences 1\nint \"mapId\" 4\nint \"redTeamNb\" oops\n";
    }
    // Capturing starts before OpenFile so that a warning given while the file is read is counted
    // as well.
    LogCapture log;
    auto prefs = Preferences::OpenFile(file);
    GameSetup setup;
    setup.Init(*prefs);
    EXPECT_EQ(setup.mapIdx, 0);  // nothing of the broken file is used
    EXPECT_EQ(setup.redTeamNb, 1);
    EXPECT_EQ(setup.mode, GameMode::TwoSides);
    EXPECT_EQ(setup.username, "Player");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(file.string()));

    // Starting a match writes a sound file over the broken one.
    ASSERT_TRUE(setup.Save(*prefs));
    // The first capture already holds a warning, so a new one is needed to show that the rewritten
    // file gives none.
    LogCapture again;
    GameSetup next;
    next.Load(*Preferences::OpenFile(file));
    EXPECT_EQ(next.mapIdx, 0);
    EXPECT_EQ(again.Count(LogLevel::Warning), 0);
}

// Each step moves by one and wraps within the field's own range: maps 0 to 7, total players 2 to
// 12, each side 1 to 6. So one more than 12 players is 2, not 0 or 1.
TEST(GameSetup, SteppersWrapAtBothEnds) {
    struct Case {
        const char* name;
        // Pointers to members let one loop run every stepper on the field it changes.
        void (GameSetup::*step)();
        int GameSetup::*field;
        int from;
        int expected;
    };
    const std::vector<Case> cases = {
        {"IncreaseMapIdx", &GameSetup::IncreaseMapIdx, &GameSetup::mapIdx, 7, 0},
        {"IncreaseMapIdx", &GameSetup::IncreaseMapIdx, &GameSetup::mapIdx, 3, 4},
        {"DecreaseMapIdx", &GameSetup::DecreaseMapIdx, &GameSetup::mapIdx, 0, 7},
        {"IncreaseTotalPlayer", &GameSetup::IncreaseTotalPlayer, &GameSetup::totalPlayer, 12, 2},
        {"DecreaseTotalPlayer", &GameSetup::DecreaseTotalPlayer, &GameSetup::totalPlayer, 2, 12},
        {"DecreaseTotalPlayer", &GameSetup::DecreaseTotalPlayer, &GameSetup::totalPlayer, 5, 4},
        {"IncreaseRedPlayer", &GameSetup::IncreaseRedPlayer, &GameSetup::redTeamNb, 6, 1},
        {"DecreaseRedPlayer", &GameSetup::DecreaseRedPlayer, &GameSetup::redTeamNb, 1, 6},
        {"IncreaseBluePlayer", &GameSetup::IncreaseBluePlayer, &GameSetup::blueTeamNb, 6, 1},
        {"DecreaseBluePlayer", &GameSetup::DecreaseBluePlayer, &GameSetup::blueTeamNb, 1, 6},
        {"IncreaseBluePlayer", &GameSetup::IncreaseBluePlayer, &GameSetup::blueTeamNb, 2, 3},
    };
    for (const Case& c : cases) {
        GameSetup setup;
        // The dot in c.field binds tighter than the member pointer operator, so this needs no
        // parentheses. The call on the next line does, because a call also binds tighter.
        setup.*c.field = c.from;
        (setup.*c.step)();
        EXPECT_EQ(setup.*c.field, c.expected) << c.name << " from " << c.from;
    }
}

// The first Init sets isInit, and later calls leave the fields alone. Without that, the stored 2
// would replace the 6 chosen in the menu. Load has no such guard and reads again each time.
TEST(GameSetup, InitLoadsOnlyOncePerRun) {
    Preferences prefs;
    prefs.SetInt(GameSetup::mapIdKey, 4);
    GameSetup setup;
    setup.Init(prefs);
    EXPECT_TRUE(setup.isInit);
    EXPECT_EQ(setup.mapIdx, 4);
    setup.mapIdx = 6;  // edited in the menu
    prefs.SetInt(GameSetup::mapIdKey, 2);
    setup.Init(prefs);
    EXPECT_EQ(setup.mapIdx, 6);
}

// Load must leave this field as it is, neither reading it nor resetting it to a default, so the
// choice survives a save and a load.
TEST(GameSetup, ControlTypeIsNeverStored) {
    Preferences prefs;
    GameSetup setup;
    setup.controlType = ControlType::Instruction;
    setup.Save(prefs);
    setup.Load(prefs);
    EXPECT_EQ(setup.controlType, ControlType::Instruction);
    for (const auto& [key, value] : prefs.Entries())
        EXPECT_NE(key, "controlType");
}

// Only map 3 uses scene 1; the other map indices share scene 2.
TEST(GameSetup, TheLitMapPlaysInTheLitScene) {
    GameSetup setup;
    for (int map = 0; map < Config::MaxMapNb; ++map) {
        setup.mapIdx = map;
        EXPECT_EQ(setup.SceneIndex(), map == 3 ? 1 : 2) << map;
    }
}

}  // namespace
}  // namespace tanks
