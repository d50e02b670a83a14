// The map checks: every shipped map passes them, and a faulty map is reported sentence by
// sentence.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "space/map/Arena.h"
#include "space/map/MapCheck.h"

namespace tanks::test {
namespace {
namespace fs = std::filesystem;

// The loop uses only non-fatal checks, so one run reports the faults of all shipped maps rather
// than stopping at the first bad one.
TEST(ShippedMaps, EveryMapPassesTheChecks) {
    LogCapture quiet;
    for (int index = 0; index < MapCheck::ShippedMaps; ++index) {
        MapReport report = MapCheck::Check(index);
        // Gathers the problems into one text, one per line, so that a failure says what is wrong
        // with the map and not just that `ok` is false.
        std::string problems;
        for (const std::string& p : report.problems)
            problems += "\n  " + p;
        EXPECT_TRUE(report.ok) << "map " << index << problems;
        EXPECT_GE(report.width, 30) << index;
        EXPECT_LE(report.width, 90) << index;
        EXPECT_GE(report.height, 20) << index;
        EXPECT_LE(report.height, 60) << index;
        // Map 3 is the only one expected to be lit; for the others `lit` must be false.
        EXPECT_EQ(report.lit, index == 3) << index;
    }
}

// A 20 x 10 arena cut in two by a wall down its middle, with faulty spawns and items.
class FaultyMap : public ::testing::Test {
protected:
    // The order matters: both files must exist and the data folder must be set before the arena is
    // built, and the grid is saved last, from the built arena, since the map file starts with an
    // empty Nodes section.
    void SetUp() override {
        folder = fs::temp_directory_path() / ("tanks-check-" + std::to_string(getpid()));
        fs::create_directories(folder / "Scene");
        fs::create_directories(folder / "Map");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything reads it.
        std::ofstream(folder / "Scene/0.xml")
            << "<Scene name=\"Split\"><Grid width=\"20\" height=\"10\" nodeRadius=\"0.5\"/>"
               "<Walls><Border>"
               "<Wall x=\"0\" y=\"-4.5\" length=\"19\"/><Wall x=\"0\" y=\"4.5\" length=\"19\"/>"
               "</Border><Shape><E ax=\"0.5\" ay=\"4.5\" bx=\"0.5\" by=\"-4.5\"/></Shape>"
               "</Walls></Scene>";
        // Each position carries a fault: the blue spawns are 1 apart, the red one is beyond the
        // wall at x 0.5, the health item lies on that wall, and the weapon at y -4.2 is 0.3 from
        // the border at -4.5.
        std::ofstream(folder / "Map/0.xml")
            << "<Map><Nodes/>"
               "<BlueSpawn><I x=\"-5.5\" y=\"0.5\"/><I x=\"-5.5\" y=\"1.5\"/></BlueSpawn>"
               "<RedSpawn><I x=\"5.5\" y=\"0.5\"/></RedSpawn>"
               "<Health><I x=\"0.5\" y=\"0.5\"/></Health>"
               "<Weapon><I x=\"-3.5\" y=\"-4.2\" t=\"2\"/></Weapon></Map>";
        Resources::SetDataDir(folder);
        LogCapture quiet;
        auto arena = Arena::Build(0);
        ASSERT_TRUE(arena->map->SaveGrid(0));
    }
    // The data folder is set for the whole process, so it is put back for the tests that follow.
    void TearDown() override {
        Resources::SetDataDir({});
        // With an error code remove_all reports a failure without throwing.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    // Matches part of a sentence, so a fault can be listed without its full wording.
    bool Says(const MapReport& report, const std::string& fragment) const {
        for (const std::string& p : report.problems) {
            if (p.find(fragment) != std::string::npos)
                return true;
        }
        return false;
    }
    fs::path folder;
};

TEST_F(FaultyMap, EveryFaultIsReported) {
    LogCapture quiet;
    MapReport report = MapCheck::Check(0);
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.width, 20);
    EXPECT_EQ(report.blueSpawns, 2);
    const char* faults[] = {
        "The blue team has 2 spawn points, not 6.",
        "The red team has 1 spawn points, not 6.",
        "The map has 1 health items, fewer than 2.",
        "The map has no rail gun item (kind 4).",
        "The health item 0 at (0.5, 0.5) lies on a blocked node.",
        "The weapon item 0 at (-3.5, -4.2) is touched by a wall",
        "The blue spawns 0 and 1 are 1 apart, closer than 2.",
        "The red spawn 0 cannot be reached from the blue spawn 0.",
    };
    for (const char* fault : faults) {
        EXPECT_TRUE(Says(report, fault)) << fault;
    }
}

TEST_F(FaultyMap, AMalformedMapFileIsOneProblemNamingTheFile) {
    // Opening the stream truncates the map that SetUp wrote; both tags stay unclosed.
    std::ofstream(folder / "Map/0.xml") << "<Map><Nodes>";
    MapReport report = MapCheck::Check(0);
    EXPECT_FALSE(report.ok);
    // Fatal, because the next check reads `problems[0]`.
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_NE(report.problems[0].find((folder / "Map/0.xml").string()), std::string::npos)
        << report.problems[0];
}

}  // namespace
}  // namespace tanks::test
