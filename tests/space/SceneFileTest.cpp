// Scene files and wall shapes: what a scene builds, the walls its shapes give the arena,
// the shape surfaces, and clear errors for malformed scenes.
#include <gtest/gtest.h>

#include "ArenaTestSupport.h"
#include "platform/Log.h"
#include "space/editor/Shape2D.h"
#include "space/map/ArenaMap.h"
#include "space/map/MapError.h"
#include "space/map/SceneFile.h"

namespace tanks::test {
namespace {

// The default 10 by 6 grid has cells 1 wide (twice nodeRadius) and spans x from -5 to 5 and y from
// -3 to 3, so the border walls run through the centres of the outermost cells. `shapes` lands
// inside <Walls>, after the border, and `grid` replaces only the width and height, so a test can
// spoil one part and keep the rest well formed. The third border wall is inactive on purpose:
// tests count it as an object but not as an arena wall.
std::string SceneText(const std::string& shapes,
                      const std::string& grid = "width=\"10\" height=\"6\"") {
    return "<Scene name=\"Test\" lit=\"True\">\n"
           "  <Grid " +
           grid +
           " nodeRadius=\"0.5\"/>\n"
           "  <Floor color=\"#102030\"/>\n"
           "  <Walls>\n"
           "    <Border>\n"
           "      <Wall x=\"0\" y=\"-2.5\" length=\"9\" rotation=\"0\"/>\n"
           "      <Wall x=\"4.5\" y=\"0\" length=\"5\" rotation=\"90\"/>\n"
           "      <Wall x=\"0\" y=\"2.5\" length=\"9\" rotation=\"180\" active=\"False\"/>\n"
           "    </Border>\n" +
           shapes +
           "  </Walls>\n"
           "  <Decoration><Prop kind=\"tree\" x=\"1\" y=\"1\" size=\"2\"/></Decoration>\n"
           "  <Lights ambient=\"#000000\"><Light x=\"0\" y=\"0\" range=\"5\" "
           "color=\"#ff8000\"/></Lights>\n"
           "</Scene>\n";
}

// Two elements, each joining an A point at y = 0.5 to a B point at y = -0.5, outline a box 3 wide
// and 1 high. Its corners sit on cell centres, which the walkability checks rely on.
const std::string Block =
    "    <Shape name=\"block\">\n"
    "      <E ax=\"-1.5\" ay=\"0.5\" bx=\"-1.5\" by=\"-0.5\"/>\n"
    "      <E ax=\"1.5\" ay=\"0.5\" bx=\"1.5\" by=\"-0.5\"/>\n"
    "    </Shape>\n";

TEST(SceneFile, BuildsTheGridSettingsWallContainerDecorationAndLights) {
    auto scene = SceneFile::Parse(SceneText(Block), "Scene/9");
    EXPECT_EQ(scene->name, "Test");
    EXPECT_TRUE(scene->lit);
    EXPECT_EQ(scene->gridWorldSize, Vector2(10.0f, 6.0f));
    EXPECT_FLOAT_EQ(scene->floorColor.b, 0x30 / 255.0f);
    ASSERT_EQ(scene->wallContainer->ChildCount(), 2u);  // the border, then one shape
    // All three border walls become objects, the inactive one too; it drops out only when the
    // arena collects its walls.
    EXPECT_EQ(scene->border->ChildCount(), 3u);
    ASSERT_EQ(scene->decoration->ChildCount(), 1u);
    // A prop's kind is kept as a plain int in the object's variant, hence the cast.
    EXPECT_EQ(scene->decoration->Child(0)->Variant(), static_cast<int>(PropKind::Tree));
    ASSERT_EQ(scene->lights->ChildCount(), 1u);
    // The object's value carries the light's range="5".
    EXPECT_FLOAT_EQ(scene->lights->Child(0)->Value(), 5.0f);
}

TEST(SceneFile, TheArenaTakesActiveBorderWallsThenTheShapeOutline) {
    LogCapture quiet;
    auto scene = SceneFile::Parse(SceneText(Block), "Scene/9");
    auto map = scene->CreateArenaMap();
    map->Setup(std::nullopt, scene->file);
    const auto& walls = map->GetWalls();
    ASSERT_EQ(walls.size(), 2u + 4u);  // the inactive border wall is left out
    // The scene gives this wall as a centre (0, -2.5) and a length of 9, so its ends lie 4.5 to
    // either side. A wall read from a horizontal object at rotation 0 starts at its +x end.
    ExpectWall(walls[0], {4.5f, -2.5f}, {-4.5f, -2.5f});
    ExpectWall(walls[2], {-1.5f, 0.5f}, {-1.5f, -0.5f});  // first cap A0 -> B0
    ExpectWall(walls[3], {1.5f, 0.5f}, {-1.5f, 0.5f});    // A side, stored from +x
    ExpectWall(walls[4], {1.5f, -0.5f}, {-1.5f, -0.5f});  // B side
    ExpectWall(walls[5], {1.5f, 0.5f}, {1.5f, -0.5f});    // last cap
    // The block's cells (centres on its outline) are blocked, the cells around it open.
    EXPECT_FALSE(map->NodeFromWorldPoint({-1.5f, 0.5f}, true)->walkable);
    // (0.5, -0.5) lies on the B side between the corners, so this shows that whole sides block
    // cells, not just the element points.
    EXPECT_FALSE(map->NodeFromWorldPoint({0.5f, -0.5f}, true)->walkable);
    // One cell above the A side and, in the next check, one cell left of the first cap: blocking
    // must not spread to neighbouring cells.
    EXPECT_TRUE(map->NodeFromWorldPoint({0.5f, 1.5f}, true)->walkable);
    EXPECT_TRUE(map->NodeFromWorldPoint({-2.5f, 0.5f}, true)->walkable);
}

// With n elements there are two caps and two side walls per step, 2n in all. One element has no
// step, so its first and last cap are the same segment and both are kept.
TEST(WallShapes, OneElementGivesTwoWallsOverTheSamePoints) {
    auto scene = SceneFile::Parse(
        SceneText("<Shape><E ax=\"0.5\" ay=\"1.5\" bx=\"0.5\" by=\"-1.5\"/></Shape>"), "s");
    const Shape2D& shape = *scene->shapes[0];
    ASSERT_EQ(shape.WallGroup()->ChildCount(), 2u);
    std::vector<Wall2D> walls = ArenaMap::FindWall(*shape.WallGroup());
    ExpectWall(walls[0], {0.5f, 1.5f}, {0.5f, -1.5f});
    ExpectWall(walls[1], {0.5f, 1.5f}, {0.5f, -1.5f});
    ShapeMesh mesh;
    EXPECT_EQ(shape.Draw(mesh).size(), 2u);
    EXPECT_TRUE(mesh.indices.empty());
    // The outline is closed by repeating its first point: A0, B0, A0.
    EXPECT_EQ(mesh.outline.size(), 3u);
}

TEST(WallShapes, AChainGivesAClosedOutlineAndATwoTrianglesPerStepMesh) {
    auto scene = SceneFile::Parse(SceneText("<Shape>"
                                            "<E ax=\"0\" ay=\"1\" bx=\"0\" by=\"0\"/>"
                                            "<E ax=\"2\" ay=\"1\" bx=\"2\" by=\"0\"/>"
                                            "<E ax=\"3\" ay=\"2\" bx=\"4\" by=\"0\"/>"
                                            "</Shape>"),
                                  "s");
    const Shape2D& shape = *scene->shapes[0];
    ShapeMesh mesh;
    std::vector<Wall2D> walls = shape.Draw(mesh);
    ASSERT_EQ(walls.size(), 6u);  // cap, 2 x (A side, B side), cap
    ExpectWall(walls[0], {0, 1}, {0, 0});
    ExpectWall(walls[1], {0, 1}, {2, 1});
    // B sides run backwards, B1 to B0, while A sides run forwards, A0 to A1.
    ExpectWall(walls[2], {2, 0}, {0, 0});
    ExpectWall(walls[5], {3, 2}, {4, 0});
    EXPECT_EQ(mesh.vertices.size(), 6u);
    // Each element adds two vertices, and each step joins its own pair to the next: vertices 0 to
    // 3 for the first step, 2 to 5 for the second. Changing the vertex order or the winding breaks
    // this exact list.
    EXPECT_EQ(mesh.indices, (std::vector<int>{0, 3, 1, 0, 2, 3, 2, 5, 3, 2, 4, 5}));
    ASSERT_EQ(mesh.outline.size(), 7u);
    EXPECT_EQ(mesh.outline[2], Vector2(3, 2));  // A0 A1 A2, then B2 B1 B0, then A0
    EXPECT_EQ(mesh.outline[3], Vector2(4, 0));
    EXPECT_EQ(mesh.outline[6], Vector2(0, 1));
    // The generated wall objects match the segments; the slanted A side (45 degrees)
    // reaches the arena as a vertical wall through its midpoint.
    ASSERT_EQ(shape.WallGroup()->ChildCount(), 6u);
    std::vector<Wall2D> stored = ArenaMap::FindWall(*shape.WallGroup());
    // Draw gave this side as (0, 1) to (2, 1). Read back from its wall object it starts at the +x
    // end, so the two lists match by segment but not always by direction.
    ExpectWall(stored[1], {2, 1}, {0, 1});
    // The side from (2, 1) to (3, 2) is sqrt(2) long with its midpoint at (2.5, 1.5). Stood
    // upright it keeps that length, reaching about 0.707 above and below: y from 2.207 down to
    // 0.793.
    float half = std::sqrt(2.0f) * 0.5f;
    ExpectWall(stored[3], {2.5f, 1.5f + half}, {2.5f, 1.5f - half});
}

TEST(WallShapes, WallObjectsCoverTheSegmentBetweenTheirPoints) {
    SceneObject wall("Wall", RenderTag::Wall);
    Shape2D::UpdateWallObjectFrom(wall, {3.0f, 1.0f}, {-1.0f, 1.0f});
    // The segment is 4 long and the scale comes out as 16, so an object's x scale is four times
    // the wall's length.
    EXPECT_FLOAT_EQ(wall.LocalScale().x, 16.0f);
    EXPECT_FLOAT_EQ(wall.WorldRotation(), 0.0f);
    Wall2D fromObject(wall);
    ExpectWall(fromObject, {3.0f, 1.0f}, {-1.0f, 1.0f});
    Shape2D::UpdateWallObjectFrom(wall, {-1.0f, 1.0f}, {3.0f, 1.0f});
    // Swapping the ends turns the same object half round. The sign of 180 degrees carries no
    // meaning here, so only the size is compared.
    EXPECT_FLOAT_EQ(std::fabs(wall.WorldRotation()), 180.0f);  // still horizontal
}

class MalformedScenes : public ::testing::TestWithParam<BadFile> {};

// Only parsing runs, with no arena map built, so each problem has to be caught by Parse itself.
TEST_P(MalformedScenes, GiveOneErrorNamingTheFileAndTheProblem) {
    ExpectMapError(
        [](const std::string& text, const std::string& origin) { SceneFile::Parse(text, origin); },
        GetParam(), "data/Scene/2.xml");
}

// Each case holds a label, the scene text and a piece of the message expected. The uneven grid
// fails because 10.5 does not divide into cells of 1, and the huge one asks for 100000 x 100000,
// ten thousand million cells. Labels contain spaces, which gtest does not accept in test names, so
// they go through CaseName.
INSTANTIATE_TEST_SUITE_P(
    SceneFile, MalformedScenes,
    ::testing::Values(
        BadFile{"bad XML", "<Scene><Grid>", "bad XML at line 1"},
        BadFile{"no scene", "<Map/>", "the root element <Scene> is missing"},
        BadFile{"no grid", "<Scene><Walls><Border/></Walls></Scene>",
                "the section <Grid> is missing"},
        BadFile{"uneven grid", SceneText("", "width=\"10.5\" height=\"6\""),
                "not a whole multiple of the cell size"},
        BadFile{"zero grid", SceneText("", "width=\"0\" height=\"6\""),
                "\"width\" must be above 0"},
        BadFile{"huge grid", SceneText("", "width=\"100000\" height=\"100000\""),
                "more than a million cells"},
        BadFile{"no border",
                "<Scene><Grid width=\"4\" height=\"4\" nodeRadius=\"0.5\"/><Walls/></Scene>",
                "the <Border> group is missing"},
        BadFile{"empty shape", SceneText("<Shape name=\"x\"/>"),
                "a wall shape needs at least one element"},
        BadFile{"bad element", SceneText("<Shape><E ax=\"1\" ay=\"q\" bx=\"0\" by=\"0\"/></Shape>"),
                "\"ay\" is \"q\", not a decimal number"},
        BadFile{"bad colour",
                "<Scene><Grid width=\"4\" height=\"4\" nodeRadius=\"0.5\"/><Floor color=\"red\"/>"
                "<Walls><Border/></Walls></Scene>",
                "not a colour of the form #rrggbb"},
        BadFile{"unknown prop",
                "<Scene><Grid width=\"4\" height=\"4\" nodeRadius=\"0.5\"/><Walls><Border/></Walls>"
                "<Decoration><Prop kind=\"statue\" x=\"0\" y=\"0\"/></Decoration></Scene>",
                "unknown prop kind \"statue\""}),
    CaseName);

}  // namespace
}  // namespace tanks::test
