/*
 * Builds small data folders and checks which file a resource name leads to, how it is read and
 * what error a failure gives. A data folder may be chosen with SetDataDir or TANKS_DATA; without a
 * choice it is searched for, and the user's own maps then come first. The choice and the
 * environment belong to the whole program, so tests must put them back.
 */
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "ScopedEnv.h"
#include "TempDir.h"

namespace tanks {
namespace {

class ResourcesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir / "Map");
        std::ofstream(dir / "Map/3.xml") << "<map/>";
        std::ofstream(dir / "notes") << "plain";
        Resources::SetDataDir(dir.Path());
    }
    // An empty path withdraws the choice; otherwise later tests in the program would still look in
    // this test's folder.
    void TearDown() override { Resources::SetDataDir({}); }
    testing::TempDir dir;
};

TEST_F(ResourcesFixture, AResourceIsFoundWithOrWithoutItsExtension) {
    // Both names lead to Map/3.xml, while notes shows that a file without an extension is found
    // too.
    EXPECT_EQ(Resources::LoadText("Map/3").value_or(""), "<map/>");
    EXPECT_EQ(Resources::LoadText("Map/3.xml").value_or(""), "<map/>");
    EXPECT_EQ(Resources::LoadText("notes").value_or(""), "plain");
    EXPECT_EQ(Resources::DataDir(), dir.Path());
}

TEST_F(ResourcesFixture, AMissingResourceIsAResultNamingIt) {
    std::string error;
    EXPECT_FALSE(Resources::LoadText("Map/9", &error));
    EXPECT_NE(error.find("Map/9"), std::string::npos);
    EXPECT_FALSE(Resources::LoadText("Map", &error));  // a folder is not a resource
    EXPECT_FALSE(Resources::LoadText(""));
    EXPECT_FALSE(Resources::Find("Map/9"));
}

// Every byte of a file, whatever it holds and however large; a file that cannot be opened
// gives no value.
TEST(Resources, AFileIsReadWholeToTheLastByte) {
    testing::TempDir dir;
    std::string large(300000, 'a');
    // Steps of 97 share no factor with 256, so the replaced bytes run through all 256 values, NUL
    // included.
    for (std::size_t i = 0; i < large.size(); i += 97)
        large[i] = static_cast<char>(i % 256);
    const std::string contents[] = {"", "x", std::string("a\0b\r\n\x80\xff", 7), large};
    for (const std::string& content : contents) {
        // The unnamed stream is destroyed at the end of the statement, which closes the file
        // before it is read; opening it again drops the previous content.
        std::ofstream(dir / "file", std::ios::binary) << content;
        std::optional<std::string> read = Resources::ReadFile(dir / "file");
        ASSERT_TRUE(read.has_value()) << content.size();
        EXPECT_EQ(*read, content) << content.size();
    }
    EXPECT_FALSE(Resources::ReadFile(dir / "missing").has_value());
}

TEST(Resources, TheEnvironmentNamesTheDataFolderAndAMissingOneIsAnError) {
    testing::TempDir dir;
    std::ofstream(dir / "plain-file") << "not a folder";
    const char* old = std::getenv("TANKS_DATA");
    // Copied because setenv may invalidate the text getenv points to. old is later compared with
    // null alone, to tell an unset variable from an empty one.
    std::string saved = old != nullptr ? old : "";
    ::setenv("TANKS_DATA", dir.Path().c_str(), 1);
    // The variable is read on demand, so a change takes effect without a restart.
    EXPECT_EQ(Resources::DataDir(), dir.Path());
    EXPECT_EQ(Resources::DataDirProblem(), "");
    for (const std::string& wrong : {(dir / "missing").string(), (dir / "plain-file").string()}) {
        ::setenv("TANKS_DATA", wrong.c_str(), 1);
        // Not passed over for the data folder beside the program: that would hide the typo.
        EXPECT_EQ(Resources::DataDir(), std::filesystem::path());
        std::string problem = "TANKS_DATA names \"" + wrong + "\", which is not a folder";
        EXPECT_EQ(Resources::DataDirProblem(), problem);
        std::string error;
        EXPECT_FALSE(Resources::LoadText("Map/3", &error));
        // The load error carries the folder's problem, so the user sees the wrong setting and not
        // just a missing map.
        EXPECT_EQ(error, "resource \"Map/3\": " + problem);
    }
    ::setenv("TANKS_DATA", "", 1);  // empty: as if unset
    EXPECT_NE(Resources::DataDir(), std::filesystem::path());
    if (old != nullptr) {
        ::setenv("TANKS_DATA", saved.c_str(), 1);
    } else {
        ::unsetenv("TANKS_DATA");
    }
}

TEST(Resources, TheUserDataFolderFollowsXdgThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {"/x/data", "/home/u", "/x/data/tanks"},
        {nullptr, "/home/u", "/home/u/.local/share/tanks"},
        {"relative/data", "/home/u", "/home/u/.local/share/tanks"},  // not absolute: ignored
        {nullptr, nullptr, ""},
    };
    // XDG_DATA_HOME gets /tanks added, HOME gets /.local/share/tanks, and with neither usable the
    // result is an empty path.
    for (const Case& c : cases) {
        testing::ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        testing::ScopedEnv home("HOME", c.home);
        // Streaming a null char pointer is undefined, so a label is printed in its place.
        EXPECT_EQ(Resources::UserDataDir(), c.expected) << (c.xdg ? c.xdg : "(no XDG)");
    }
}

TEST(Resources, AMapInTheUserFolderIsReadBeforeTheShippedOneUnlessTheDataFolderIsChosen) {
    testing::TempDir user;
    testing::TempDir shipped;
    std::filesystem::create_directories(user / "tanks/Map");
    std::ofstream(user / "tanks/Map/6.xml") << "edited";
    testing::ScopedEnv xdg("XDG_DATA_HOME", user.Path().c_str());
    testing::ScopedEnv noData("TANKS_DATA", nullptr);
    // Found by the search (beside the executable or in the source tree): the user's map wins.
    EXPECT_EQ(Resources::LoadText("Map/6").value_or(""), "edited");
    EXPECT_EQ(Resources::Find("Map/6"), user / "tanks/Map/6.xml");
    EXPECT_NE(Resources::Find("Scene/6"), std::nullopt);  // everything else still shipped
    {
        // A data folder chosen by TANKS_DATA (as the seeded battles do) is read as it stands.
        std::filesystem::create_directories(shipped / "Map");
        std::ofstream(shipped / "Map/6.xml") << "shipped";
        // Declared in the inner block so that leaving it unsets TANKS_DATA again, and the next
        // check sees SetDataDir work by itself.
        testing::ScopedEnv chosen("TANKS_DATA", shipped.Path().c_str());
        EXPECT_EQ(Resources::LoadText("Map/6").value_or(""), "shipped");
    }
    Resources::SetDataDir(shipped.Path());
    EXPECT_EQ(Resources::LoadText("Map/6").value_or(""), "shipped");
    Resources::SetDataDir({});
    std::filesystem::remove(user / "tanks/Map/6.xml");
    // With the edited map gone, the search falls through to the map that ships with the program.
    EXPECT_NE(Resources::Find("Map/6"), std::nullopt);
    EXPECT_NE(Resources::Find("Map/6")->parent_path(), user / "tanks/Map");
}

TEST(Resources, AFolderIsWritableOnlyWhenItExistsAndMayBeWritten) {
    testing::TempDir dir;
    EXPECT_TRUE(Resources::IsWritableFolder(dir.Path()));
    EXPECT_FALSE(Resources::IsWritableFolder(dir / "missing"));
    std::ofstream(dir / "file") << "x";
    EXPECT_FALSE(Resources::IsWritableFolder(dir / "file"));
    if (::geteuid() != 0) {  // root may write anywhere
        std::filesystem::permissions(
            dir.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        // EXPECT and not ASSERT: a failure must not skip the next statement, which gives back the
        // write permission needed to delete the file inside.
        EXPECT_FALSE(Resources::IsWritableFolder(dir.Path()));
        std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_all);
    }
}

}  // namespace
}  // namespace tanks
