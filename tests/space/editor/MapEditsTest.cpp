// The editing tool's other edits: the brush, spawn points and items, and undo and redo
// over all of them.
#include "EditorFixture.h"

namespace tanks::test {
namespace {

using MapEditsTest = EditorTest;

// Counts the nodes whose walkable flag equals the one asked for. The paint test compares the
// result with the size of the covered list, so a single node left in the other state makes the two
// numbers differ.
int CountIf(const std::vector<Node*>& nodes, bool walkable) {
    int n = 0;
    for (const Node* node : nodes)
        n += node->walkable == walkable ? 1 : 0;
    return n;
}

// The counts pin the brush's shape. Radius 1 covers the full 3 x 3 block, diagonals included,
// which gives 9. Radius 2 covers the 5 x 5 block without its four corners, which gives 25 - 4 =
// 21.
TEST_F(MapEditsTest, TheBrushCoversARoundPatchClippedByTheGrid) {
    auto tool = Open(6);
    ASSERT_TRUE(tool);
    struct Case {
        int x, y, radius;
        std::size_t covered;
    };
    // The lower row puts the brush on the border, where cells outside the grid are dropped. At (0,
    // 0) with radius 1 a 2 x 2 block is left, 4 nodes. At (0, 10) with radius 2 the columns 0, 1
    // and 2 keep 5, 5 and 3 nodes, 13 in all.
    const Case cases[] = {
        {10, 10, 0, 1}, {10, 10, 1, 9}, {10, 10, 2, 21},
        {0, 0, 1, 4},   {0, 10, 2, 13}, {29, 19, 0, 1},
    };
    for (const Case& c : cases) {
        MapBrush brush;
        brush.radius = c.radius;
        EXPECT_EQ(brush.Covered(tool->Map(), Cell(*tool, c.x, c.y)).size(), c.covered)
            << c.x << "," << c.y << " r" << c.radius;
    }
    // A point off the grid must give an empty list; snapping to the nearest border node would
    // paint where the user did not point.
    EXPECT_TRUE(MapBrush{}.Covered(tool->Map(), {50.0f, 50.0f}).empty());
}

TEST_F(MapEditsTest, TheBrushPaintsWalkableBlockedOrACost) {
    struct Case {
        BrushMode mode;
        bool walkable;  // what every covered node is afterwards
        bool costKept;  // else every cost is 77
    };
    const Case cases[] = {
        {BrushMode::Blocked, false, true},
        {BrushMode::Walkable, true, true},
    };
    for (const Case& c : cases) {
        // Each mode starts from a newly opened map, so what the first one painted cannot leave the
        // second with nothing to change.
        auto tool = Open(6);
        ASSERT_TRUE(tool);
        MapBrush brush;
        brush.mode = c.mode;
        brush.radius = 2;
        const Vector2 at = Cell(*tool, 1, 1);  // by the border: some blocked, some open
        // The costs are taken before painting and matched by index afterwards. This relies on
        // Covered returning the same nodes in the same order for the same brush and position.
        std::vector<int> costs;
        for (const Node* n : brush.Covered(tool->Map(), at))
            costs.push_back(n->cost);
        // Paint returns true only if some node changed, so the patch must hold at least one node
        // in the opposite state for either mode.
        EXPECT_TRUE(tool->Paint(brush, at));
        const std::vector<Node*> covered = brush.Covered(tool->Map(), at);
        EXPECT_EQ(CountIf(covered, c.walkable), static_cast<int>(covered.size()));
        for (std::size_t i = 0; i < covered.size(); ++i)
            EXPECT_EQ(covered[i]->cost, costs[i]);
        EXPECT_FALSE(tool->Paint(brush, at));  // the same again changes nothing
    }
    auto tool = Open(6);
    ASSERT_TRUE(tool);
    MapBrush brush{BrushMode::Cost, 1, 77};
    const Vector2 at = Cell(*tool, 1, 1);
    // The flags are stored as copies, because the nodes behind the pointers are the live ones that
    // Paint writes to.
    std::vector<bool> walkable;
    for (const Node* n : brush.Covered(tool->Map(), at))
        walkable.push_back(n->walkable);
    EXPECT_TRUE(tool->Paint(brush, at));
    const std::vector<Node*> covered = brush.Covered(tool->Map(), at);
    for (std::size_t i = 0; i < covered.size(); ++i) {
        EXPECT_EQ(covered[i]->cost, 77);
        EXPECT_EQ(covered[i]->walkable, walkable[i]);  // a cost leaves walkability alone
    }
}

TEST_F(MapEditsTest, UndoAndRedoStepThroughEveryKindOfEdit) {
    auto tool = Open(6);
    ASSERT_TRUE(tool);
    // A reference to the tool's own places, so each later capture sees the spawns and items as
    // they are at that moment.
    const MapInfo& places = tool->Places();
    const MapSnapshot start = MapSnapshot::Capture(tool->Map(), places);
    std::vector<MapSnapshot> states{start};
    // Records the state after an edit. It must run once after each undoable edit, since states[i]
    // is later expected to be what i edits produce.
    auto step = [&] { states.push_back(MapSnapshot::Capture(tool->Map(), places)); };

    tool->SelectAndBlock(Cell(*tool, 10, 10));
    step();
    // Selecting is no undo step of its own: this block adds just one state, for the apply, and the
    // undo count below has to match.
    tool->SelectNode(Cell(*tool, 12, 10));
    tool->Panel().costText = "55";
    ASSERT_TRUE(tool->ApplyCurrentNode());
    step();
    tool->BeginStroke();  // a stroke over several places is one step
    tool->Paint(MapBrush{BrushMode::Blocked, 1, 10}, Cell(*tool, 5, 5));
    tool->Paint(MapBrush{BrushMode::Blocked, 1, 10}, Cell(*tool, 7, 5));
    tool->EndStroke();
    step();
    tool->BeginStroke();  // a drag
    // The same spawn moves twice within the stroke, so one undo has to bring it back to where it
    // stood before the first move, not to (1, 1).
    ASSERT_TRUE(tool->MovePlace({PlaceKind::RedSpawn, 2}, {1.0f, 1.0f}));
    ASSERT_TRUE(tool->MovePlace({PlaceKind::RedSpawn, 2}, {2.5f, 1.5f}));
    tool->EndStroke();
    step();
    ASSERT_TRUE(tool->AddItem(ItemType::RailGun, {3.5f, 3.5f}));
    step();
    ASSERT_TRUE(tool->RemoveItem({PlaceKind::Health, 0}));
    step();
    // The start plus six edits. The check that neighbouring states differ comes first, because an
    // edit that changed nothing would let a broken undo pass unnoticed.
    ASSERT_EQ(states.size(), 7u);
    for (std::size_t i = 1; i < states.size(); ++i)
        EXPECT_NE(states[i], states[i - 1]) << "edit " << i << " changed nothing";

    // Walks back from states[6] to states[0], comparing after each undo with the state before that
    // edit. The six undos use up the history, so one more must return false.
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        ASSERT_TRUE(tool->Undo());
        EXPECT_EQ(MapSnapshot::Capture(tool->Map(), places), states[i - 1]) << "undo to " << i - 1;
    }
    EXPECT_FALSE(tool->Undo());
    EXPECT_FALSE(tool->HasUnsavedChanges());  // back where it was loaded
    for (std::size_t i = 1; i < states.size(); ++i) {
        ASSERT_TRUE(tool->Redo());
        EXPECT_EQ(MapSnapshot::Capture(tool->Map(), places), states[i]) << "redo to " << i;
    }
    EXPECT_FALSE(tool->Redo());

    // A new edit after an undo drops what could be redone.
    ASSERT_TRUE(tool->Undo());
    tool->SelectNode(Cell(*tool, 12, 10));
    // After one undo the node still holds 55 from the earlier apply, so 56 is a real change and
    // counts as a new edit.
    tool->Panel().costText = "56";
    ASSERT_TRUE(tool->ApplyCurrentNode());
    EXPECT_FALSE(tool->CanRedo());
}

TEST_F(MapEditsTest, UndoShowsTheSelectedNodeAsItWasAgain) {
    auto tool = Open(6);
    ASSERT_TRUE(tool);
    tool->SelectNode(Cell(*tool, 12, 10));
    // The text is kept from before the edit. Nothing selects the node again after the undo, so the
    // panel has to be refreshed by Undo itself.
    const std::string cost = tool->Panel().costText;
    tool->Panel().costText = "99";
    ASSERT_TRUE(tool->ApplyCurrentNode());
    EXPECT_EQ(tool->Panel().costText, "99");
    ASSERT_TRUE(tool->Undo());
    EXPECT_EQ(tool->Panel().costText, cost);
}

TEST_F(MapEditsTest, SpawnPointsMoveButStaySixPerSideAndItemsOfEachKindComeAndGo) {
    auto tool = Open(6);
    ASSERT_TRUE(tool);
    const MapInfo& info = tool->Places();
    ASSERT_EQ(info.blueSpawnCount, 6);
    // A copy, since the move below overwrites the entry that info refers to.
    const Vector2 spawn = info.blueSpawnPos[4];
    // The point lies about 0.22 from the spawn, within the 0.5 passed as reach.
    const std::optional<PlaceRef> picked = tool->PlaceAt(spawn + Vector2(0.2f, 0.1f), 0.5f);
    ASSERT_TRUE(picked);
    EXPECT_EQ(*picked, (PlaceRef{PlaceKind::BlueSpawn, 4}));
    EXPECT_TRUE(tool->MovePlace(*picked, {2.5f, -3.5f}));
    EXPECT_EQ(info.blueSpawnPos[4], Vector2(2.5f, -3.5f));
    EXPECT_FALSE(tool->RemoveItem(*picked));  // spawn points are moved, never removed
    EXPECT_EQ(info.blueSpawnCount, 6);
    // Six spawns per side have the indexes 0 to 5, so 6 is refused.
    EXPECT_FALSE(tool->MovePlace({PlaceKind::RedSpawn, 6}, {0.0f, 0.0f}));

    struct Case {
        ItemType kind;
        PlaceKind place;
        const char* name;
    };
    const Case cases[] = {
        {ItemType::Health, PlaceKind::Health, "health item"},
        {ItemType::Shotgun, PlaceKind::Weapon, "shotgun"},
        {ItemType::Rocket, PlaceKind::Weapon, "rocket launcher"},
        {ItemType::RailGun, PlaceKind::Weapon, "rail gun"},
    };
    for (const Case& c : cases) {
        // The sizes are taken before adding. Each pass removes what it added, so both lists must
        // end at these sizes whatever the map file holds.
        const std::size_t health = info.healthSpawn.size(), weapons = info.weaponSpawn.size();
        const Vector2 at(-1.5f, 2.5f);
        const std::optional<PlaceRef> added = tool->AddItem(c.kind, at);
        ASSERT_TRUE(added) << c.name;
        EXPECT_EQ(added->kind, c.place);
        // The three weapons share one place kind, so the item type has to be read from the entry
        // itself.
        EXPECT_EQ(MapPlaces::Kind(info, *added), c.kind);
        EXPECT_EQ(MapPlaces::Position(info, *added), at);
        // Searching backwards from position 0 tests only the start of the string, so the name may
        // go on after the item's kind.
        EXPECT_EQ(MapPlaces::Name(info, *added).rfind(c.name, 0), 0u) << c.name;
        EXPECT_TRUE(tool->MovePlace(*added, {-2.5f, 2.5f}));
        EXPECT_EQ(MapPlaces::Position(info, *added), Vector2(-2.5f, 2.5f));
        EXPECT_TRUE(tool->RemoveItem(*added));
        EXPECT_EQ(info.healthSpawn.size(), health) << c.name;
        EXPECT_EQ(info.weaponSpawn.size(), weapons) << c.name;
    }
    EXPECT_FALSE(tool->AddItem(ItemType::Blaster, {0.0f, 0.0f}));  // no blaster items
}

TEST_F(MapEditsTest, AMapFileWithFewerSpawnPointsGetsAllSixWhereTheGameWouldPutThem) {
    std::ifstream in(folder / "Map/6.xml");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t from = text.find("<RedSpawn>"), to = text.find("</RedSpawn>");
    ASSERT_NE(from, std::string::npos);
    // The cut ends just before the closing tag, which stays in place, so the section is still well
    // formed but holds a single position.
    text.replace(from, to - from, "<RedSpawn><I x=\"3.5\" y=\"2.5\" />");
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // the map is opened.
    std::ofstream(folder / "Map/6.xml") << text;
    auto tool = Open(6);
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->Places().redSpawnCount, 6);
    EXPECT_EQ(tool->Places().redSpawnPos[0], Vector2(3.5f, 2.5f));
    // The file's one position fills index 0, and the last index, which the file leaves out, reads
    // as the origin.
    EXPECT_EQ(tool->Places().redSpawnPos[5], Vector2::Zero());
}

}  // namespace
}  // namespace tanks::test
