// Where the screenshot key saves: the pictures folder, else the data home, else the home's
// data folder; each picture under the next free number.
#include "frontend/menu/ScreenshotFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tanks::frontend {
namespace {

TEST(ScreenshotFolder, PicturesThenDataHomeThenHome) {
    struct Case {
        FolderEnvironment env;
        const char* folder;  // null: none
    };
    // The first non-empty entry wins. The pictures folder is used as it stands, while the data
    // home gains "tanks" and the home gains ".local/share/tanks". With all three empty there is no
    // folder.
    const Case cases[] = {
        {{"/p", "/d", "/h"}, "/p"},
        {{"", "/d", "/h"}, "/d/tanks"},
        {{"", "", "/h"}, "/h/.local/share/tanks"},
        {{"", "", ""}, nullptr},
    };
    for (const Case& c : cases) {
        const auto folder = ScreenshotFolder(c.env);
        if (c.folder == nullptr) {
            EXPECT_FALSE(folder);
        } else {
            // Stops the test before an empty result could be dereferenced below.
            ASSERT_TRUE(folder) << c.folder;
            EXPECT_EQ(*folder, std::filesystem::path(c.folder));
        }
    }
}

TEST(ScreenshotFolder, EachPictureTakesTheNextFreeNumber) {
    const std::filesystem::path folder =
        std::filesystem::path(TANKS_TEST_CONFIG_DIR) / "screenshot-numbers";
    // Pictures left by an interrupted run would shift the numbers expected here.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    EXPECT_EQ(NextScreenshotFile(folder), folder / "tanks-0001.png");
    // The temporary stream closes at the end of the statement, so the file exists before the next
    // lookup.
    std::ofstream(folder / "tanks-0001.png") << "x";
    std::ofstream(folder / "tanks-0003.png") << "x";
    // The gap at 2 is filled although 3 is taken; once 2 exists, the search passes 3 and gives 4.
    EXPECT_EQ(NextScreenshotFile(folder), folder / "tanks-0002.png");
    std::ofstream(folder / "tanks-0002.png") << "x";
    EXPECT_EQ(NextScreenshotFile(folder), folder / "tanks-0004.png");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tanks::frontend
