// The arena's walls from the scene's wall container, and the three wall tests.
#include <gtest/gtest.h>

#include "ArenaTestSupport.h"
#include "platform/Log.h"
#include "space/map/ArenaMap.h"
#include "space/map/WallTests.h"

namespace tanks::test {
namespace {

TEST(ArenaWalls, BorderThenShapesInChildOrderSkippingInactiveOnes) {
    LogCapture quiet;
    WallScene scene;
    SceneObject* first = scene.AddBorderWall({0.0f, 2.0f}, 4.0f);
    scene.AddBorderWall({9.0f, 9.0f}, 2.0f)->SetActive(false);
    SceneObject* group = scene.AddShape();
    WallScene::AddWallObject(*group, {1.0f, 0.0f}, 2.0f, 90.0f);
    SceneObject* hidden = scene.AddShape();
    WallScene::AddWallObject(*hidden, {3.0f, 0.0f}, 2.0f, 0.0f);
    hidden->Parent()->SetActive(false);

    ArenaMap map({10.0f, 6.0f}, 0.5f, &scene.container);
    map.CreateWall();
    ASSERT_EQ(map.GetWalls().size(), 2u);
    ExpectWall(map.GetWalls()[0], {2.0f, 2.0f}, {-2.0f, 2.0f});  // +x end first
    ExpectWall(map.GetWalls()[1], {1.0f, 1.0f}, {1.0f, -1.0f});
    EXPECT_EQ(first->Tag(), RenderTag::None);  // the border's sprite is no longer drawn
    EXPECT_FALSE(group->ActiveSelf());         // nor the shape's wall objects
    EXPECT_TRUE(hidden->ActiveSelf());
}

TEST(ArenaWalls, ShapeWallsAreHorizontalOnlyAtMultiplesOf180Degrees) {
    SceneObject group("Walls");
    for (float degrees : {0.0f, 180.0f, -180.0f, 360.0f, 45.0f, 90.0f, 0.01f}) {
        WallScene::AddWallObject(group, {0.0f, 0.0f}, 2.0f, degrees);
    }
    std::vector<Wall2D> walls = ArenaMap::FindWall(group);
    ASSERT_EQ(walls.size(), 7u);
    for (int i = 0; i < 4; ++i)
        ExpectWall(walls[i], {1.0f, 0.0f}, {-1.0f, 0.0f});
    for (int i = 4; i < 7; ++i)
        ExpectWall(walls[i], {0.0f, 1.0f}, {0.0f, -1.0f});  // 45 too
}

class WallTestsFixture : public ::testing::Test {
protected:
    // One horizontal wall from (-1, 0) to (1, 0); its normal points to -y.
    std::vector<Wall2D> walls{Wall2D({1.0f, 0.0f}, {-1.0f, 0.0f})};
};

TEST_F(WallTestsFixture, SightLineCrossesOnlyStrictlyInside) {
    EXPECT_TRUE(WallTests::CheckWall(walls, {0.0f, -1.0f}, {0.0f, 1.0f}));
    EXPECT_FALSE(WallTests::CheckWall(walls, {0.0f, 0.0f}, {0.0f, 1.0f}));   // starts on it
    EXPECT_FALSE(WallTests::CheckWall(walls, {1.0f, -1.0f}, {1.0f, 1.0f}));  // through an end
    EXPECT_FALSE(WallTests::CheckWall(walls, {1.1f, -1.0f}, {1.1f, 1.0f}));
    EXPECT_FALSE(WallTests::CheckWall({}, {0.0f, -1.0f}, {0.0f, 1.0f}));
}

TEST_F(WallTestsFixture, MovingCircleStepsByHalfItsRadius) {
    const float r = 0.5f;
    // B within r of A: nothing is tested, even on top of the wall.
    EXPECT_FALSE(WallTests::IsPathObstructed(walls, {0.0f, 0.0f}, {0.0f, 0.4f}, r));
    // Straight at the wall.
    EXPECT_TRUE(WallTests::IsPathObstructed(walls, {0.0f, -3.0f}, {0.0f, 3.0f}, r));
    // Alongside it, 0.6 away: never closer than r.
    EXPECT_FALSE(WallTests::IsPathObstructed(walls, {-3.0f, 0.6f}, {3.0f, 0.6f}, r));
    // Past the end within r of its line: the lengthened wall counts (a rectangle, not
    // a capsule), 1.4 > 1 + 0.5 is clear.
    EXPECT_TRUE(WallTests::IsPathObstructed(walls, {1.3f, -3.0f}, {1.3f, 3.0f}, r));
    EXPECT_FALSE(WallTests::IsPathObstructed(walls, {1.6f, -3.0f}, {1.6f, 3.0f}, r));
    // A radius of 0 could never advance; it touches nothing instead of hanging.
    EXPECT_FALSE(WallTests::IsPathObstructed(walls, {0.0f, -3.0f}, {0.0f, 3.0f}, 0.0f));
}

TEST_F(WallTestsFixture, BandTestCrossesTheRectangleOutline) {
    const float r = 0.5f;
    EXPECT_TRUE(WallTests::CheckWall(walls, {0.0f, -2.0f}, {0.0f, 2.0f}, r));
    // Grazing the band's long side: inside r of the wall line without crossing the wall.
    EXPECT_TRUE(WallTests::CheckWall(walls, {-2.0f, 0.4f}, {2.0f, 0.4f}, r));
    EXPECT_FALSE(WallTests::CheckWall(walls, {-2.0f, 0.6f}, {2.0f, 0.6f}, r));
    // Crossing the end cap only.
    EXPECT_TRUE(WallTests::CheckWall(walls, {0.5f, 0.2f}, {2.0f, 0.2f}, r));
    // The band is not lengthened: passing just beyond an end is clear.
    EXPECT_FALSE(WallTests::CheckWall(walls, {1.1f, -2.0f}, {1.1f, 2.0f}, r));
    // A segment wholly inside one band passes.
    EXPECT_FALSE(WallTests::CheckWall(walls, {-0.5f, 0.2f}, {0.5f, -0.2f}, r));
}

}  // namespace
}  // namespace tanks::test
