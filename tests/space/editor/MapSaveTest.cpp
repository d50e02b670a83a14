// Saving in the editing tool: every section comes back exactly as the tool held it, the
// file goes where the map came from or to the user's folder, and the live checks find a
// walled-in spawn point.
#include <cstdlib>

#include "EditorFixture.h"
#include "platform/ScopedEnv.h"
#include "space/editor/MapSaveTarget.h"
#include "space/map/SaveLoad.h"

namespace tanks::test {
namespace {
namespace fs = std::filesystem;

using MapSaveTest = EditorTest;

// Parses a map file from disk without going through a tool, so the tests compare what was written
// and not what a tool still holds in memory.
MapInfo ReadBack(const fs::path& file) {
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return SaveLoad::ParseMap(text, file.string());
}

TEST_F(MapSaveTest, ASavedMapReadsBackExactlyWithEverySection) {
    auto tool = Open(6);
    ASSERT_TRUE(tool);
    // The edits up to the save touch the nodes' walkability, cost and type, a spawn point and both
    // item lists, so a section the writer drops or leaves stale shows up as a difference.
    tool->SelectAndBlock(Cell(*tool, 10, 10));
    tool->SelectNode(Cell(*tool, 11, 11));
    tool->Panel().costText = "123";
    tool->Panel().typeIndex = 1;
    ASSERT_TRUE(tool->ApplyCurrentNode());
    tool->Paint(MapBrush{BrushMode::Cost, 2, 60}, Cell(*tool, 20, 5));
    // Both coordinates are exact binary fractions, -1/4 and 9/8, so they can be compared with ==
    // after a trip through decimal text.
    tool->MovePlace({PlaceKind::BlueSpawn, 1}, {-0.25f, 1.125f});
    tool->AddItem(ItemType::Rocket, {4.5f, -2.5f});
    tool->RemoveItem({PlaceKind::Health, 1});

    const SaveResult saved = tool->SaveGrid();
    ASSERT_TRUE(saved.ok) << saved.message;
    EXPECT_TRUE(log.Contains("Save Grid"));
    EXPECT_EQ(saved.file, folder / "Map/6.xml");  // where it was read from
    EXPECT_NE(saved.message.find(saved.file.string()), std::string::npos) << saved.message;
    EXPECT_FALSE(tool->HasUnsavedChanges());

    MapInfo back = ReadBack(saved.file);
    ASSERT_TRUE(back.nodes);
    const NodeArray& nodes = tool->Map().GetNodes();
    // The sizes must agree before the loop, which uses one index for both arrays. It also fixes
    // the order: node i in the file is node i of the grid.
    ASSERT_EQ(back.nodes->size(), nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node& a = *nodes[i];
        const Node& b = *(*back.nodes)[i];
        // Ties the five fields into tuples of references, so one comparison covers them all
        // without copying.
        ASSERT_EQ(std::tie(a.walkable, a.cost, a.type, a.gridX, a.gridY),
                  std::tie(b.walkable, b.cost, b.type, b.gridX, b.gridY))
            << "node " << i;
        ASSERT_EQ(a.worldPosition, b.worldPosition) << "node " << i;
    }
    const MapInfo& held = tool->Places();
    EXPECT_EQ(back.blueSpawnCount, 6);
    EXPECT_EQ(back.redSpawnCount, 6);
    EXPECT_EQ(back.blueSpawnPos, held.blueSpawnPos);
    EXPECT_EQ(back.redSpawnPos, held.redSpawnPos);
    EXPECT_EQ(back.healthSpawn, held.healthSpawn);
    EXPECT_EQ(back.weaponSpawn, held.weaponSpawn);
    // Compared with the literal as well: had the move been refused, the file and the tool would
    // still agree with each other on the old position.
    EXPECT_EQ(back.blueSpawnPos[1], Vector2(-0.25f, 1.125f));

    // Opened again, the tool shows the saved map (its costs blurred once more at set-up).
    auto again = Open(6);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Places().weaponSpawn, held.weaponSpawn);
    // Type index 1 in the panel stands for Door. Type and walkability are compared here but not
    // the costs, which set-up changes again.
    EXPECT_EQ(again->Map().GetNode(11, 11)->type, NodeType::Door);
    EXPECT_FALSE(again->Map().GetNode(10, 10)->walkable);
}

TEST_F(MapSaveTest, SavingKeepsWhatTheFileHoldsBesideTheMap) {
    std::ifstream in(folder / "Map/6.xml");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The 7 is the length of "<Nodes>", which is put back after the added element. The map reader
    // has no use for that element, so it survives only if saving carries over the file's other
    // content.
    text.replace(text.find("<Nodes>"), 7, "<Notes author=\"map maker\" /><Nodes>");
    std::ofstream(folder / "Map/6.xml") << text;
    auto tool = Open(6);
    ASSERT_TRUE(tool);
    ASSERT_TRUE(tool->SaveGrid().ok);
    std::ifstream saved(folder / "Map/6.xml");
    std::string written((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_NE(written.find("<Notes author=\"map maker\" />"), std::string::npos);
}

TEST_F(MapSaveTest, AMapSavedFromAFreshGridKeepsTheFilesSpawnsAndItems) {
    // Read before the save, which overwrites this same file.
    const MapInfo original = ReadBack(folder / "Map/6.xml");
    // With the flag set the grid is built anew, so the nodes are not compared with the file's;
    // only the spawns and items have to carry over.
    auto tool = Open(6, true);
    ASSERT_TRUE(tool);
    ASSERT_TRUE(tool->SaveGrid().ok);
    const MapInfo back = ReadBack(folder / "Map/6.xml");
    EXPECT_EQ(back.blueSpawnPos, original.blueSpawnPos);
    EXPECT_EQ(back.redSpawnPos, original.redSpawnPos);
    EXPECT_EQ(back.healthSpawn, original.healthSpawn);
    EXPECT_EQ(back.weaponSpawn, original.weaponSpawn);
}

TEST_F(MapSaveTest, AMapFromAFolderThatCannotBeWrittenGoesToTheUsersFolder) {
    // Points the user's data folder into the private copy. It has to be set before the targets are
    // worked out, and the expected path adds tanks/Map to it.
    const testing::ScopedEnv user("XDG_DATA_HOME", (folder / "user").c_str());
    struct Case {
        std::string readFrom;
        fs::path expected;
    };
    // The last path lies under /proc, where the kernel lets nobody create a folder, so the case
    // also holds when the tests run as root.
    const Case cases[] = {
        {(folder / "Map/6.xml").string(), folder / "Map/6.xml"},
        {"", folder / "Map/6.xml"},  // no file yet: the data folder's
        {"/proc/tanks-no-such/Map/6.xml", folder / "user/tanks/Map/6.xml"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapSaveTarget::For(6, c.readFrom), c.expected) << c.readFrom;
}

TEST_F(MapSaveTest, AFailedSaveLeavesTheFileAndSaysWhy) {
    auto tool = Open(5);
    ASSERT_TRUE(tool);
    tool->SelectAndBlock(Cell(*tool, 10, 10));
    // The tool has already loaded a good map, so the failure has to come from what saving finds in
    // the file on disk.
    std::ofstream(folder / "Map/5.xml") << "<Map><Nodes>";  // spoilt since it was read
    const SaveResult result = tool->SaveGrid();
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("5.xml"), std::string::npos) << result.message;
    std::ifstream in(folder / "Map/5.xml");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The broken text must still be there unchanged: a save that fails may not have started to
    // overwrite the file.
    EXPECT_EQ(text, "<Map><Nodes>");
    // The edit still counts as unsaved, so the user can try again without losing it.
    EXPECT_TRUE(tool->HasUnsavedChanges());
}

TEST_F(MapSaveTest, TheLiveChecksFindASpawnPointWalledInAndSayWhere) {
    auto tool = Open(6);
    ASSERT_TRUE(tool);
    // The map has to pass before anything is blocked, or the failure below could not be put down
    // to the wall.
    EXPECT_TRUE(tool->Validation().ok);
    const Vector2 spawn = tool->Places().blueSpawnPos[3];
    const Node* node = tool->Map().NodeFromWorldPoint(spawn, true);
    ASSERT_NE(node, nullptr);
    // Walks the node's own neighbour list while blocking its entries, so SelectAndBlock must leave
    // that list unaltered; changing it here would invalidate the loop.
    for (const Node* around : node->neighbors)
        tool->SelectAndBlock(around->worldPosition.XY());
    const MapReport& report = tool->Validation();
    EXPECT_FALSE(report.ok);
    // Problems and places run in parallel: places[i] belongs to problems[i] and may be empty, so
    // it is tested before it is read.
    ASSERT_EQ(report.places.size(), report.problems.size());
    bool found = false;
    for (std::size_t i = 0; i < report.problems.size(); ++i) {
        // Walling in the spawn may cause other problems too, so the loop looks for this one among
        // them. The number in the text is the array index, 3, counted from zero.
        if (report.problems[i].find("blue spawn 3 cannot be reached") != std::string::npos) {
            found = true;
            ASSERT_TRUE(report.places[i]);
            EXPECT_EQ(*report.places[i], spawn);
        }
    }
    EXPECT_TRUE(found);
    // Undo returns false once the history is empty, so this takes back the blocking however many
    // steps it made.
    while (tool->Undo()) {
    }
    EXPECT_TRUE(tool->Validation().ok);  // checks follow undo as well
}

}  // namespace
}  // namespace tanks::test
