#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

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
    void TearDown() override { Resources::SetDataDir({}); }
    testing::TempDir dir;
};

TEST_F(ResourcesFixture, AResourceIsFoundWithOrWithoutItsExtension) {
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

TEST(Resources, TheEnvironmentNamesTheDataFolderWhenItExists) {
    testing::TempDir dir;
    const char* old = std::getenv("TANKS_DATA");
    std::string saved = old != nullptr ? old : "";
    ::setenv("TANKS_DATA", dir.Path().c_str(), 1);
    EXPECT_EQ(Resources::DataDir(), dir.Path());
    ::setenv("TANKS_DATA", (dir / "missing").c_str(), 1);
    EXPECT_NE(Resources::DataDir(), dir / "missing");  // skipped for the next place
    if (old != nullptr) {
        ::setenv("TANKS_DATA", saved.c_str(), 1);
    } else {
        ::unsetenv("TANKS_DATA");
    }
}

}  // namespace
}  // namespace tanks
