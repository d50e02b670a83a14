/*
 * Writes preferences to a file, opens it again and checks that the values survive, and that a
 * damaged or unwritable file leads to defaults or a warning. Values go from SetString and SetInt
 * into memory, reach the disk on Flush and come back through a new OpenFile, while LogCapture
 * counts the warnings. The later tests cover stores held in memory alone and the environment
 * variables that choose the folder.
 */
#include "platform/Preferences.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "ScopedEnv.h"
#include "TempDir.h"
#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace tanks {
namespace {

namespace fs = std::filesystem;
using testing::ScopedEnv;

// Binary mode keeps line endings and NUL bytes as given, and the stream closes on return, so the
// text is in the file before a test opens it.
void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

std::string ReadText(const fs::path& file) {
    return Resources::ReadFile(file).value_or("<none>");
}

// "key" and 3 give "key3". Appended rather than a literal + std::to_string, which g++ 12
// at -O3 reports as an overlapping copy (a false -Wrestrict).
std::string NumberedKey(std::string_view prefix, std::size_t i) {
    std::string key(prefix);
    key += std::to_string(i);
    return key;
}

// gtest builds a new fixture for each test. dir is declared before file because members are
// initialised in that order and file is made from dir.
class PreferencesFile : public ::testing::Test {
protected:
    testing::TempDir dir;
    fs::path file = dir / "preferences.txt";
};

TEST_F(PreferencesFile, EveryStringValueComesBackExactly) {
    const std::vector<std::string> values = {
        "Player",
        "",
        "Zoë",
        "Ñandú Øre",
        "名前",
        "say \"hi\"",
        "a=b=c",
        "two\nlines",
        "\r\n",
        "tab\there",
        "back\\slash\\",
        "\\n is not a newline",
        " leading and trailing ",
        "# not a comment",
        std::string("nul\0byte", 8),
        "\x01\x1f\x7f",
        "\xff\xfe not utf-8",
        "str \"k\" \"v\"",
    };
    {
        // The block ends the first store's life, so the values checked below can come from the
        // file alone.
        auto prefs = Preferences::OpenFile(file);
        for (std::size_t i = 0; i < values.size(); ++i) {
            prefs->SetString(NumberedKey("key", i), values[i]);
        }
        // Quotes, the equals sign and line breaks must survive in a key as well as in a value.
        prefs->SetString("odd \"key\"=\n", "value");
        ASSERT_TRUE(prefs->Flush());
    }
    LogCapture log;
    auto reread = Preferences::OpenFile(file);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The fallback differs from each listed value, so a lost key cannot pass for an empty
        // string.
        EXPECT_EQ(reread->GetString(NumberedKey("key", i), "<missing>"), values[i]) << i;
    }
    EXPECT_EQ(reread->GetString("odd \"key\"=\n"), "value");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(PreferencesFile, IntegersComeBackExactlyAtTheirLimits) {
    // INT_MIN has no positive counterpart in int, so reading the digits first and negating them
    // afterwards would overflow.
    const std::vector<int> values = {0, 1, -1, 2, INT_MAX, INT_MIN, 1000000};
    {
        auto prefs = Preferences::OpenFile(file);
        for (std::size_t i = 0; i < values.size(); ++i) {
            prefs->SetInt(NumberedKey("n", i), values[i]);
        }
        ASSERT_TRUE(prefs->Flush());
    }
    auto reread = Preferences::OpenFile(file);
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(reread->GetInt(NumberedKey("n", i), 12345), values[i]);
    }
}

TEST_F(PreferencesFile, AMissingFileIsAFirstRunWithoutWarning) {
    LogCapture log;
    auto prefs = Preferences::OpenFile(file);
    EXPECT_TRUE(prefs->Entries().empty());
    EXPECT_EQ(prefs->GetInt("mode", 1), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(PreferencesFile, ACorruptFileGivesDefaultsAndOneWarningNamingIt) {
    // One fault refuses the whole file. "cut short" lacks the final line break, without which a 1
    // could be the start of a longer number. In "one bad line after good ones" mode is a valid 0,
    // yet the default 1 must come back.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"garbage", "hello world\n"},
        {"empty", ""},
        {"no header", "int \"mode\" 1\n"},
        {"cut short", "# tanks preferences 1\nint \"mode\" 1"},
        {"unknown type", "# tanks preferences 1\nflt \"mode\" 1\n"},
        {"int too large", "# tanks preferences 1\nint \"mode\" 99999999999\n"},
        {"int with junk", "# tanks preferences 1\nint \"mode\" 1x\n"},
        {"unclosed quote", "# tanks preferences 1\nstr \"username\" \"abc\n"},
        {"bad escape", "# tanks preferences 1\nstr \"username\" \"a\\qb\"\n"},
        {"bad hex", "# tanks preferences 1\nstr \"username\" \"a\\xZZ\"\n"},
        {"trailing text", "# tanks preferences 1\nstr \"a\" \"b\" extra\n"},
        {"one bad line after good ones", "# tanks preferences 1\nint \"mode\" 0\nbroken\n"},
        {"binary", std::string("\x00\x01\x02\xff", 4)},
    };
    for (const auto& [name, text] : cases) {
        WriteText(file, text);
        // Made anew for each case, so the count of 1 belongs to this file alone.
        LogCapture log;
        auto prefs = Preferences::OpenFile(file);
        EXPECT_TRUE(prefs->Entries().empty()) << name;
        EXPECT_EQ(prefs->GetInt("mode", 1), 1) << name;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << name;
        EXPECT_TRUE(log.Contains(file.string())) << name;
    }
}

TEST_F(PreferencesFile, AnUnreadableFileGivesDefaultsAndOneWarning) {
    fs::create_directories(file);  // a folder where the file should be
    LogCapture log;
    auto prefs = Preferences::OpenFile(file);
    EXPECT_TRUE(prefs->Entries().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(PreferencesFile, AFailedWriteLeavesTheOldFileIntact) {
    auto prefs = Preferences::OpenFile(file);
    prefs->SetString("username", "Old");
    ASSERT_TRUE(prefs->Flush());
    std::string before = ReadText(file);

    fs::path temp = TemporaryPathFor(file);
    fs::create_directories(temp);  // the temporary file cannot be created
    prefs->SetString("username", "New");
    LogCapture log;
    EXPECT_FALSE(prefs->Flush());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    // The new text goes to the temporary file first, so a failure there leaves the old file
    // untouched.
    EXPECT_EQ(ReadText(file), before);
    EXPECT_EQ(Preferences::OpenFile(file)->GetString("username"), "Old");

    fs::remove(temp);
    // The failed flush kept the new value in memory, so a second try writes it without another
    // SetString.
    EXPECT_TRUE(prefs->Flush());
    EXPECT_EQ(Preferences::OpenFile(file)->GetString("username"), "New");
    EXPECT_FALSE(fs::exists(temp));
}

TEST_F(PreferencesFile, FlushCreatesMissingFoldersAndACorruptFileIsReplaced) {
    fs::path nested = dir / "a/b/preferences.txt";
    auto prefs = Preferences::OpenFile(nested);
    prefs->SetInt("first", 1);
    ASSERT_TRUE(prefs->Flush());
    EXPECT_EQ(Preferences::OpenFile(nested)->GetInt("first"), 1);

    WriteText(file, "junk");
    LogCapture log;
    auto fixed = Preferences::OpenFile(file);
    fixed->SetInt("sound", 0);
    ASSERT_TRUE(fixed->Flush());
    EXPECT_EQ(Preferences::OpenFile(file)->GetInt("sound", 1), 0);
    // The one warning comes from opening the junk; the file that replaced it opens without
    // another.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(Preferences, ValuesOfTheOtherTypeOrDeletedGiveTheDefault) {
    Preferences prefs;
    prefs.SetString("mode", "1");
    prefs.SetInt("username", 3);
    // Types are not converted: the text "1" is not read as the number 1.
    EXPECT_EQ(prefs.GetInt("mode", 7), 7);
    EXPECT_EQ(prefs.GetString("username", "Player"), "Player");
    EXPECT_TRUE(prefs.HasKey("mode"));
    prefs.DeleteKey("mode");
    EXPECT_FALSE(prefs.HasKey("mode"));
    prefs.SetInt("mode", 0);
    // A stored 0 counts as a value, so the fallback 7 is not used.
    EXPECT_EQ(prefs.GetInt("mode", 7), 0);
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("username"));
    EXPECT_TRUE(prefs.Flush());  // in memory: nothing to write
}

TEST(Preferences, TheStoreFolderFollowsTheEnvironment) {
    // Both overriding variables are unset first so that HOME decides, whatever environment the
    // test is run in.
    ScopedEnv config("TANKS_CONFIG_DIR", nullptr);
    ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
    ScopedEnv home("HOME", "/home/someone");
    EXPECT_EQ(Preferences::DefaultDir(), fs::path("/home/someone/.config/tanks"));
    {
        // XDG_CONFIG_HOME outranks HOME and gets a tanks subfolder; TANKS_CONFIG_DIR outranks both
        // and is used as it stands.
        ScopedEnv x("XDG_CONFIG_HOME", "/xdg");
        EXPECT_EQ(Preferences::DefaultDir(), fs::path("/xdg/tanks"));
        ScopedEnv c("TANKS_CONFIG_DIR", "/override");
        EXPECT_EQ(Preferences::DefaultDir(), fs::path("/override"));
        EXPECT_EQ(Preferences::DefaultFile(), fs::path("/override/preferences.txt"));
    }
}

TEST(Preferences, TheMainStoreCanBeReplacedByAnInMemoryOne) {
    Preferences::SetMain(std::make_unique<Preferences>());
    Preferences::Main().SetInt("first", 1);
    EXPECT_EQ(Preferences::Main().GetInt("first"), 1);
    // An empty path marks a store without a file.
    EXPECT_TRUE(Preferences::Main().File().empty());
    // The main store is shared by the whole program, so the test leaves an empty one behind.
    Preferences::SetMain(std::make_unique<Preferences>());
    EXPECT_FALSE(Preferences::Main().HasKey("first"));
}

// Run directly, not through ctest, a test program still keeps its settings away from the
// player's: its settings folder is a fresh temporary one.
TEST(Preferences, TestProgramsKeepTheirSettingsInATemporaryFolder) {
    const fs::path dir = Preferences::DefaultDir();
    const fs::path temp = fs::temp_directory_path();
    // Comparing the parent shows that the folder lies directly in the system's temporary one.
    EXPECT_EQ(dir.parent_path(), temp) << dir;
    EXPECT_TRUE(dir.filename().string().starts_with("tanks-tests-")) << dir;
    EXPECT_TRUE(fs::is_directory(dir)) << dir;
}

}  // namespace
}  // namespace tanks
