// The editing tool's node panel: selecting, blocking and applying, and the cost field
// that refuses what is not a whole number without applying anything.
#include "space/editor/MapManager.h"

#include "EditorFixture.h"

namespace tanks::test {
namespace {

using MapManagerTest = EditorTest;

// A cell reaches half a unit from its centre on each side. Offsets of up to 0.49 therefore stay on
// node (4, 3), while 0.51 to the right lands on (5, 3).
TEST_F(MapManagerTest, ALeftClickShowsTheNodeAndAClickOffTheGridSelectsNothing) {
    auto tool = Open(6);
    ASSERT_TRUE(tool);
    const Node& node = *tool->Map().GetNode(4, 3);
    // Anywhere in the cell drawn for the node, near the arena's edge too.
    for (Vector2 offset : {Vector2(0.3f, -0.3f), Vector2(-0.49f, 0.49f), Vector2(0.49f, 0.0f)}) {
        tool->SelectNode(node.worldPosition.XY() + offset);
        EXPECT_EQ(tool->CurrentNode(), &node) << offset.x << ", " << offset.y;
    }
    tool->SelectNode(node.worldPosition.XY() + Vector2(0.51f, 0.0f));
    EXPECT_EQ(tool->CurrentNode(), tool->Map().GetNode(5, 3));
    // The click before this moved the selection to the neighbour, so the node is selected again
    // before the panel is compared with it.
    tool->SelectNode(node.worldPosition.XY());
    ASSERT_EQ(tool->CurrentNode(), &node);
    EXPECT_EQ(tool->Panel().idText, std::to_string(node.id));
    EXPECT_EQ(tool->Panel().walkable, node.walkable);
    EXPECT_EQ(tool->Panel().costText, std::to_string(node.cost));
    // The panel's index is the enum's number, so the list of type names must keep the order of
    // NodeType.
    EXPECT_EQ(tool->Panel().typeIndex, static_cast<int>(node.type));
    EXPECT_EQ(NodeTypeNames(), (std::vector<std::string>{"Normal", "Door"}));

    // Two of these points are only just outside, so picking the nearest border node instead would
    // fail here. The first click also has to clear the node selected above.
    for (Vector2 off : {Vector2(100.0f, 0.0f), Vector2(-15.01f, 0.0f), Vector2(0.0f, 10.01f)}) {
        tool->SelectNode(off);
        EXPECT_EQ(tool->CurrentNode(), nullptr);
    }
    EXPECT_FALSE(tool->HasUnsavedChanges());
}

TEST_F(MapManagerTest, ARightClickBlocksTheNodeKeepingItsCostAndOffTheGridChangesNothing) {
    auto tool = Open(6);
    ASSERT_TRUE(tool);
    Node& node = *tool->Map().GetNode(10, 10);
    // The node must start out open, or blocking it would change nothing and the unsaved flag would
    // prove nothing.
    ASSERT_TRUE(node.walkable);
    const int cost = node.cost;
    tool->SelectAndBlock(node.worldPosition.XY());
    EXPECT_EQ(tool->CurrentNode(), &node);
    EXPECT_FALSE(node.walkable);
    EXPECT_FALSE(tool->Panel().walkable);
    EXPECT_EQ(node.cost, cost);
    EXPECT_TRUE(tool->HasUnsavedChanges());

    // A second tool is needed because the first already has an unsaved edit. The first never
    // saved, so this one reads the same map from disk.
    auto other = Open(6);
    ASSERT_TRUE(other);
    other->SelectAndBlock({-40.0f, 3.0f});
    EXPECT_EQ(other->CurrentNode(), nullptr);
    EXPECT_FALSE(other->HasUnsavedChanges());
    EXPECT_FALSE(other->CanUndo());
}

TEST_F(MapManagerTest, ApplyWritesAllThreeValuesOrNothingWhenTheCostIsNoWholeNumber) {
    struct Case {
        const char* cost;
        bool applied;
        int expectedCost;  // when applied
    };
    const Case cases[] = {
        {"37", true, 37},   {" 250 ", true, 250},      {"+12", true, 12}, {"0", true, 0},
        {"12.5", false, 0}, {"abc", false, 0},         {"", false, 0},    {"7x", false, 0},
        {"-5", false, 0},   {"99999999999", false, 0},
    };
    for (const Case& c : cases) {
        // A new tool per case keeps the unsaved and undo flags clear at the start; an earlier
        // accepted value would otherwise leave them set for a refused one.
        auto tool = Open(6);
        ASSERT_TRUE(tool);
        Node& node = *tool->Map().GetNode(10, 10);
        // Copied values, because node refers to the live node that the apply may change.
        const NodeValues before{node.walkable, node.cost, node.type};
        tool->SelectNode(node.worldPosition.XY());
        // The flag is flipped from what the node holds, so a partial apply shows up even when the
        // cost is refused.
        tool->Panel().walkable = !before.walkable;
        tool->Panel().costText = c.cost;
        tool->Panel().typeIndex = static_cast<int>(NodeType::Door);
        EXPECT_EQ(tool->ApplyCurrentNode(), c.applied) << c.cost;
        if (c.applied) {
            EXPECT_EQ(node.walkable, !before.walkable) << c.cost;
            EXPECT_EQ(node.cost, c.expectedCost) << c.cost;
            EXPECT_EQ(node.type, NodeType::Door) << c.cost;
            EXPECT_TRUE(tool->Panel().costError.empty()) << c.cost;
            EXPECT_TRUE(tool->CanUndo()) << c.cost;
        } else {
            // The walkable flag is not applied ahead of the failing cost.
            EXPECT_EQ((NodeValues{node.walkable, node.cost, node.type}), before) << c.cost;
            EXPECT_FALSE(tool->Panel().costError.empty()) << c.cost;
            EXPECT_FALSE(tool->HasUnsavedChanges()) << c.cost;
            EXPECT_FALSE(tool->CanUndo()) << c.cost;
        }
    }
}

TEST_F(MapManagerTest, TheCostFieldSaysWhyItRefusesAValue) {
    struct Case {
        const char* text;
        const char* why;
    };
    // The texts fail for different reasons: 4000000000 does not fit an int, whose largest value is
    // 2147483647, while 1001 fits but is one above the cost limit, which the message has to state.
    const Case cases[] = {
        {"12.5", "not a whole number"},
        {"", "Enter a cost"},
        {"-1", "negative"},
        {"4000000000", "too large"},
        {"1001", "too large for a cost (at most 1000)"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(ParseCost(c.text, &why)) << c.text;
        // Only a part of the message is matched, so its wording may grow around the reason.
        EXPECT_NE(why.find(c.why), std::string::npos) << c.text << ": " << why;
    }
}

TEST_F(MapManagerTest, ApplyWithoutASelectedNodeDoesNothing) {
    auto tool = Open(6);
    ASSERT_TRUE(tool);
    // The cost is a valid one, so the refusal can only come from the missing selection.
    tool->Panel().costText = "5";
    EXPECT_FALSE(tool->ApplyCurrentNode());
    tool->BlockCurrentNode();
    EXPECT_FALSE(tool->HasUnsavedChanges());
}

TEST_F(MapManagerTest, AMapThatCannotBeLoadedIsAnErrorNamingItsFile) {
    std::ofstream(folder / "Map/6.xml") << "<Map><Nodes>";
    std::string error;
    // Calls MapManager::Open directly, since the fixture's Open reports a test failure when it
    // gets no tool.
    EXPECT_EQ(MapManager::Open(6, false, &error), nullptr);
    EXPECT_NE(error.find("6.xml"), std::string::npos) << error;
}

}  // namespace
}  // namespace tanks::test
