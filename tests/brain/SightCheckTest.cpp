// The remembered sight line: asked again with the same ends of the same walls it gives the
// answer before; any other walls, or an end moved by a single step of float, are asked anew.
#include "brain/SightCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "space/map/WallIndex.h"

namespace tanks {
namespace {

// A wall along x = 0 from y = 0 to y = 2.
std::unique_ptr<WallIndex> Upright() {
    return std::make_unique<WallIndex>(std::vector<Wall2D>{Wall2D({0, 0}, {0, 2})});
}

struct Ask {
    const char* what;
    const WallIndex* walls;
    Vector2 a;
    Vector2 b;
    bool blocked;
};

TEST(SightCheck, AnswersAsTheWallsWouldWheneverTheWallsOrTheEndsChange) {
    const auto upright = Upright();
    const WallIndex none;
    const auto uprightAgain = Upright();  // the same wall, built anew
    const WallIndex copy = *upright;
    const float belowTwo = std::nextafter(2.0f, 0.0f);
    const std::vector<Ask> asks = {
        {"through the wall", upright.get(), {-1, 1}, {1, 1}, true},
        {"the same again", upright.get(), {-1, 1}, {1, 1}, true},
        {"the same ends, no walls", &none, {-1, 1}, {1, 1}, false},
        {"the wall built anew", uprightAgain.get(), {-1, 1}, {1, 1}, true},
        {"touching the wall's end only", uprightAgain.get(), {-1, 2}, {1, 2}, false},
        {"one step lower, through it", uprightAgain.get(), {-1, belowTwo}, {1, belowTwo}, true},
        {"back on the end", uprightAgain.get(), {-1, 2}, {1, 2}, false},
        {"a copy of the first walls", &copy, {-1, 1}, {1, 1}, true},
        {"the start moved past the wall", &copy, {0.5f, 1}, {1, 1}, false},
    };
    SightCheck sight;
    for (const Ask& ask : asks) {
        SCOPED_TRACE(ask.what);
        ASSERT_EQ(ask.walls->CheckWall(ask.a, ask.b), ask.blocked);
        EXPECT_EQ(sight.IsBlocked(*ask.walls, ask.a, ask.b), ask.blocked);
    }
}

TEST(SightCheck, EveryWallIndexHasItsOwnSerialAndACopySharesIt) {
    const WallIndex first;
    const auto second = Upright();
    const WallIndex copy = *second;
    EXPECT_NE(first.Serial(), 0u);
    EXPECT_NE(first.Serial(), second->Serial());
    EXPECT_EQ(copy.Serial(), second->Serial());
}

}  // namespace
}  // namespace tanks
