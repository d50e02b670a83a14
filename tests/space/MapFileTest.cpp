// Map files: reading the documented format, refusing malformed files with a clear
// message, and saving the node list without losing the other sections.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ArenaTestSupport.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "space/map/ArenaMap.h"
#include "space/map/MapError.h"
#include "space/map/SaveLoad.h"

namespace tanks::test {
namespace {
namespace fs = std::filesystem;

// A 3 x 2 map with every section; `nodes`, `blue`... replace a section's children.
std::string MapText(const std::string& nodes = {}, const std::string& blue = {},
                    const std::string& weapons = {}) {
    // The nodes are listed row by row, so node i has x = i % 3 and y = i / 3. Node 4 is x = 1, y =
    // 1 and stands at (1 - 1, 1.5) = (0, 1.5), which the first test below relies on.
    std::string defaultNodes;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            defaultNodes += "<Node w=\"True\" pX=\"" + std::to_string(x - 1) + "\" pY=\"" +
                            std::to_string(y) + ".5\" x=\"" + std::to_string(x) + "\" y=\"" +
                            std::to_string(y) + "\" c=\"10\" t=\"0\"/>\n";
        }
    }
    return "<?xml version=\"1.0\"?>\n<Map>\n<Nodes>\n" + (nodes.empty() ? defaultNodes : nodes) +
           "</Nodes>\n<BlueSpawn>" +
           (blue.empty() ? "<I x=\"-1\" y=\"0.5\"/><I x=\"-1\" y=\"1.5\"/>" : blue) +
           "</BlueSpawn>\n<RedSpawn><I x=\"1\" y=\"0.5\"/></RedSpawn>\n"
           "<Health><I x=\"0\" y=\"0.5\"/><I x=\"0\" y=\"1.5\"/></Health>\n<Weapon>" +
           (weapons.empty() ? "<I x=\"1\" y=\"1.5\" t=\"3\"/>" : weapons) + "</Weapon>\n</Map>\n";
}

class TempFolder {
public:
    TempFolder() {
        // The process id keeps test processes that run at once apart, and the counter keeps
        // folders within one process apart.
        path = fs::temp_directory_path() /
               ("tanks-map-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(path / "Map");
    }
    ~TempFolder() {
        // Drops the data folder a test may have set, so later tests do not look for maps in a
        // deleted directory. The error_code overload of remove_all reports failure without
        // throwing, as an exception leaving a destructor would end the program.
        Resources::SetDataDir({});
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    void Write(const fs::path& relative, const std::string& text) const {
        std::ofstream(path / relative) << text;
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path path;
    static inline int counter = 0;
};

TEST(MapFile, ReadsNodesSpawnsAndItemsInFileOrder) {
    MapInfo info = SaveLoad::ParseMap(MapText(), "Map/1");
    ASSERT_TRUE(info.nodes.has_value());
    ASSERT_EQ(info.nodes->size(), 6u);
    const Node& n = *(*info.nodes)[4];
    EXPECT_EQ(n.id, 4);
    EXPECT_EQ(n.gridX, 1);
    EXPECT_EQ(n.gridY, 1);
    EXPECT_FLOAT_EQ(n.worldPosition.x, 0.0f);
    EXPECT_FLOAT_EQ(n.worldPosition.y, 1.5f);
    EXPECT_EQ(info.blueSpawnCount, 2);
    // The position list is filled up to six entries even when the file gives fewer, so
    // blueSpawnCount, not the list's size, says how many were given.
    ASSERT_EQ(info.blueSpawnPos.size(), 6u);
    EXPECT_EQ(info.blueSpawnPos[1], Vector2(-1.0f, 1.5f));
    EXPECT_EQ(info.blueSpawnPos[2], Vector2(0.0f, 0.0f));  // fewer than 6: the rest at the origin
    EXPECT_EQ(info.redSpawnCount, 1);
    ASSERT_EQ(info.healthSpawn.size(), 2u);
    ASSERT_EQ(info.weaponSpawn.size(), 1u);
    EXPECT_FLOAT_EQ(info.weaponSpawn[0].z, 3.0f);
}

TEST(MapFile, NodeIdsAreFilePositionsAndBooleansIgnoreCase) {
    std::string nodes =
        "<Node w=\"TRUE\" pX=\"1\" pY=\"1\" x=\"2\" y=\"1\" c=\"36\" t=\"1\"/>"
        "<Node w=\"false\" pX=\"+2.5\" pY=\"-0.5\" x=\"0\" y=\"0\" c=\"250\" t=\"0\"/>";
    MapInfo info = SaveLoad::ParseMap(MapText(nodes), "m");
    ASSERT_EQ(info.nodes->size(), 2u);
    EXPECT_EQ((*info.nodes)[0]->id, 0);  // listed out of order: the slot wins
    EXPECT_EQ((*info.nodes)[0]->gridX, 2);
    EXPECT_TRUE((*info.nodes)[0]->walkable);
    EXPECT_EQ((*info.nodes)[0]->type, NodeType::Door);
    EXPECT_FALSE((*info.nodes)[1]->walkable);
    EXPECT_FLOAT_EQ((*info.nodes)[1]->worldPosition.x, 2.5f);
}

TEST(MapFile, WeaponKindIsTruncated) {
    // Cutting 4.7 down gives 4, a kind the loader accepts; rounding would give 5, which the
    // malformed cases below show being refused.
    MapInfo info = SaveLoad::ParseMap(MapText({}, {}, "<I x=\"0\" y=\"0\" t=\"4.7\"/>"), "m");
    EXPECT_EQ(static_cast<int>(info.weaponSpawn[0].z), 4);
}

class MalformedMaps : public ::testing::TestWithParam<BadFile> {};

TEST_P(MalformedMaps, GiveOneErrorNamingTheFileAndTheProblem) {
    ExpectMapError([](const std::string& text,
                      const std::string& origin) { SaveLoad::ParseMap(text, origin); },
                   GetParam(), "data/Map/5.xml");
}

std::string Six(const std::string& extra) {
    std::string points;
    for (int i = 0; i < 6; ++i)
        points += "<I x=\"" + std::to_string(i) + "\" y=\"0\"/>";
    return points + extra;
}

// Each row gives a name, the file's text and a piece of the message it must produce. The cost
// limit keeps sums in range: nine costs of 1000 make 9000, whereas 2147483647 plus anything
// positive overflows an int. The kinds 3e38 and -3e38 fit a float but not an int, so the range
// check has to come before any conversion, which would be undefined for them.
INSTANTIATE_TEST_SUITE_P(
    MapFile, MalformedMaps,
    ::testing::Values(
        BadFile{"bad XML", "<Map>\n<Nodes>\n</Map>", "bad XML at line 3"},
        BadFile{"empty", "", "bad XML"},
        BadFile{"missing section", "<Map><Nodes/><RedSpawn/><Health/><Weapon/></Map>",
                "the section <BlueSpawn> is missing"},
        BadFile{"malformed number",
                MapText("<Node w=\"True\" pX=\"1,5\" pY=\"0\" x=\"0\" y=\"0\" c=\"10\" t=\"0\"/>"),
                "line 4: <Node>: the attribute \"pX\" is \"1,5\", not a decimal number"},
        BadFile{"not a finite number",
                MapText("<Node w=\"True\" pX=\"nan\" pY=\"0\" x=\"0\" y=\"0\" c=\"10\" t=\"0\"/>"),
                "\"pX\" is \"nan\""},
        BadFile{"fraction for an integer",
                MapText("<Node w=\"True\" pX=\"0\" pY=\"0\" x=\"0.5\" y=\"0\" c=\"10\" t=\"0\"/>"),
                "\"x\" is \"0.5\", not a whole number"},
        BadFile{"negative cost",
                MapText("<Node w=\"True\" pX=\"0\" pY=\"0\" x=\"0\" y=\"0\" c=\"-1\" t=\"0\"/>"),
                "line 4: <Node>: the cost -1 is outside 0 to 1000"},
        BadFile{"cost whose sums overflow",
                MapText("<Node w=\"True\" pX=\"0\" pY=\"0\" x=\"0\" y=\"0\" c=\"2147483647\" "
                        "t=\"0\"/>"),
                "the cost 2147483647 is outside 0 to 1000"},
        BadFile{"bad boolean",
                MapText("<Node w=\"yes\" pX=\"0\" pY=\"0\" x=\"0\" y=\"0\" c=\"10\" t=\"0\"/>"),
                "\"w\" is \"yes\", not True or False"},
        BadFile{"missing attribute",
                MapText("<Node w=\"True\" pX=\"0\" pY=\"0\" x=\"0\" y=\"0\" t=\"0\"/>"),
                "the attribute \"c\" is missing"},
        BadFile{"seven spawn points", MapText({}, Six("<I x=\"9\" y=\"9\"/>")),
                "<BlueSpawn> lists more than 6 spawn points"},
        BadFile{"weapon kind 5", MapText({}, {}, "<I x=\"0\" y=\"0\" t=\"5\"/>"),
                "a weapon item of kind 5"},
        BadFile{"blaster item", MapText({}, {}, "<I x=\"0\" y=\"0\" t=\"1\"/>"),
                "a weapon item of kind 1"},
        BadFile{"weapon kind too large for an integer",
                MapText({}, {}, "<I x=\"0\" y=\"0\" t=\"3e38\"/>"), "a weapon item of kind 3e38"},
        BadFile{"negative weapon kind", MapText({}, {}, "<I x=\"0\" y=\"0\" t=\"-3e38\"/>"),
                "a weapon item of kind -3e38"},
        BadFile{"comment in a section", MapText({}, "<!-- base --><I x=\"0\" y=\"0\"/>"),
                "<BlueSpawn> may hold only elements, but holds a comment"}),
    CaseName);

TEST(MapFile, AMissingMapHasNoNodesAndSixSpawnsAtTheOrigin) {
    TempFolder folder;
    Resources::SetDataDir(folder.path);
    MapInfo info = SaveLoad::LoadMap(7);
    // A map without a file is not an error. The empty optional tells the caller that there is no
    // node list at all, which differs from a list with no nodes.
    EXPECT_FALSE(info.nodes.has_value());
    EXPECT_EQ(info.blueSpawnPos.size(), 6u);
    EXPECT_EQ(info.redSpawnPos[5], Vector2(0.0f, 0.0f));
    EXPECT_TRUE(info.healthSpawn.empty());
}

TEST(MapFile, LoadsFromTheDataFolderAndNamesTheFileInErrors) {
    TempFolder folder;
    Resources::SetDataDir(folder.path);
    folder.Write("Map/2.xml", MapText());
    EXPECT_EQ(SaveLoad::LoadMap(2).nodes->size(), 6u);
    // Overwriting the file and loading again also shows that the second LoadMap reads the file
    // anew and does not reuse the earlier result.
    folder.Write("Map/2.xml", "<Map>");
    try {
        SaveLoad::LoadMap(2);
        // FAIL records the failure and returns from the test without throwing, so the catch below
        // sees only what LoadMap threw.
        FAIL();
    } catch (const MapError& e) {
        EXPECT_NE(std::string(e.what()).find((folder.path / "Map/2.xml").string()),
                  std::string::npos)
            << e.what();
    }
}

TEST(MapFile, SavingTheGridKeepsSpawnAndItemSectionsAndLeavesNoTemporaryFile) {
    TempFolder folder;
    fs::path file = folder.path / "Map/3.xml";
    folder.Write("Map/3.xml", MapText());
    MapInfo before = SaveLoad::ParseMap(MapText(), "m");
    (*before.nodes)[2]->walkable = false;
    (*before.nodes)[2]->cost = 36;
    std::string error;
    // SaveGridTo receives only the nodes, so the spawn and item sections checked below can come
    // only from the file already there. It must read that file before replacing it.
    ASSERT_TRUE(SaveLoad::SaveGridTo(file, *before.nodes, &error)) << error;

    MapInfo after = SaveLoad::ParseMap(TempFolder::Read(file), file.string());
    ASSERT_EQ(after.nodes->size(), 6u);
    EXPECT_FALSE((*after.nodes)[2]->walkable);
    EXPECT_EQ((*after.nodes)[2]->cost, 36);
    EXPECT_FLOAT_EQ((*after.nodes)[1]->worldPosition.y, 0.5f);
    EXPECT_EQ(after.blueSpawnCount, 2);
    EXPECT_EQ(after.redSpawnCount, 1);
    EXPECT_EQ(after.healthSpawn.size(), 2u);
    EXPECT_EQ(after.weaponSpawn.size(), 1u);
    // The save goes through a temporary file beside the map, and one left behind would show up
    // here by its extension.
    for (const auto& entry : fs::directory_iterator(folder.path / "Map")) {
        EXPECT_EQ(entry.path().extension(), ".xml") << entry.path();
    }
}

TEST(MapFile, SavingIntoAFileWithoutNodesAddsTheSection) {
    TempFolder folder;
    fs::path file = folder.path / "Map/4.xml";
    folder.Write(
        "Map/4.xml",
        "<Map><BlueSpawn><I x=\"1\" y=\"2\"/></BlueSpawn><RedSpawn/><Health/><Weapon/></Map>");
    MapInfo source = SaveLoad::ParseMap(MapText(), "m");
    // A missing Nodes section is allowed, unlike a missing BlueSpawn, so the save has to create
    // it. The error argument may be left out.
    ASSERT_TRUE(SaveLoad::SaveGridTo(file, *source.nodes));
    MapInfo after = SaveLoad::ParseMap(TempFolder::Read(file), file.string());
    EXPECT_EQ(after.nodes->size(), 6u);
    EXPECT_EQ(after.blueSpawnPos[0], Vector2(1.0f, 2.0f));
}

TEST(MapFile, SavingOverAMalformedFileFailsAndLeavesItAlone) {
    TempFolder folder;
    fs::path file = folder.path / "Map/6.xml";
    folder.Write("Map/6.xml", "<Map><BlueSpawn>");
    MapInfo source = SaveLoad::ParseMap(MapText(), "m");
    std::string error;
    // The old file has to be parsed to keep its other sections, so a broken one stops the save:
    // the result is false with the path in the message, not an exception, and the file's text
    // stays as it was.
    EXPECT_FALSE(SaveLoad::SaveGridTo(file, *source.nodes, &error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_EQ(TempFolder::Read(file), "<Map><BlueSpawn>");
}

TEST(MapFile, SaveThroughTheMapLogsAndWritesIntoTheDataFolder) {
    TempFolder folder;
    Resources::SetDataDir(folder.path);
    folder.Write("Map/0.xml", MapText());
    LogCapture log;
    // A 3 by 2 world with node radius 0.5 has nodes 1 wide, which gives the 3 x 2 grid that
    // MapText describes. SetDataDir comes first because loading and saving by map number both use
    // that folder.
    ArenaMap map({3.0f, 2.0f}, 0.5f, nullptr);
    map.Setup(SaveLoad::LoadMap(0).nodes, "Map/0");
    ASSERT_TRUE(map.SaveGrid(0));
    EXPECT_TRUE(log.Contains("Save Grid"));
    EXPECT_EQ(SaveLoad::LoadMap(0).nodes->size(), 6u);
}

TEST(MapFile, ALoadedUnwalkableNodeKeepsItsCostUntilTheSetUpBlur) {
    std::string nodes;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            bool centre = x == 1 && y == 1;
            nodes += std::string("<Node w=\"") + (centre ? "False" : "True") + "\" pX=\"" +
                     std::to_string(x - 1) + "\" pY=\"" + std::to_string(y - 1) + "\" x=\"" +
                     std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" c=\"" +
                     (centre ? "36" : "10") + "\" t=\"0\"/>";
        }
    }
    MapInfo info = SaveLoad::ParseMap(MapText(nodes), "m");
    // Checked before Setup, since the nodes are moved into the map there. The centre is index 1 *
    // 3 + 1 = 4.
    EXPECT_EQ((*info.nodes)[4]->cost, 36);
    ArenaMap map({3.0f, 3.0f}, 0.5f, nullptr);
    map.Setup(std::move(info.nodes));
    EXPECT_FALSE(map.GetNode(1, 1)->walkable);
    // The blur averages the 3 by 3 block around the node: (36 + 80) / 9 is 116 / 9, which integer
    // division makes 12. The centre is the only node here with all eight neighbours.
    EXPECT_EQ(map.GetNode(1, 1)->cost, (36 + 8 * 10) / 9);
}

}  // namespace
}  // namespace tanks::test
