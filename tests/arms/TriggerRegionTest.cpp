// Which positions touch the circular and rectangular trigger regions.
#include <gtest/gtest.h>

#include "arms/triggers/TriggerRegionCircle.h"
#include "arms/triggers/TriggerRegionRectangle.h"

namespace tanks {
namespace {

// Tables of positions and radii, each with the answer IsTouch should give, run against one
// circular and one rectangular region; a failing row prints its position.
struct TouchCase {
    Vector2 pos;
    float radius;
    bool touches;
};

TEST(TriggerRegionTest, CircleTouchesStrictlyWithinTheSumOfRadii) {
    const TriggerRegionCircle item({2.0f, 3.0f}, 0.5f);
    // The reach grows with the radius passed in: 1.0 makes it 1.5, so 1.4 away touches and 1.6
    // does not. Radius 0 leaves the region's own 0.5.
    const TouchCase cases[] = {
        {{2.0f, 3.0f}, 0.5f, true},  {{2.999f, 3.0f}, 0.5f, true},
        {{3.0f, 3.0f}, 0.5f, false},                              // exactly 1.0 apart: not touching
        {{2.0f, 1.9f}, 0.5f, false}, {{2.6f, 3.8f}, 0.5f, true},  // 0.98 apart
        {{2.0f, 4.4f}, 1.0f, true},  {{2.0f, 4.6f}, 1.0f, false},
        {{2.4f, 3.0f}, 0.0f, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(item.IsTouch(c.pos, c.radius), c.touches) << c.pos.x << "," << c.pos.y;
    }
}

TEST(TriggerRegionTest, RectangleCountsTouchingEdges) {
    // y grows upwards: the top-left corner has the larger y.
    const TriggerRegionRectangle box({0.0f, 10.0f}, {10.0f, 0.0f});
    // The last row lies about 0.57 from the corner, beyond the radius, yet touches: the radius
    // widens each side separately and corners are not rounded.
    const TouchCase cases[] = {
        {{5.0f, 5.0f}, 0.5f, true},   {{10.5f, 5.0f}, 0.5f, true},   {{10.51f, 5.0f}, 0.5f, false},
        {{-0.5f, 5.0f}, 0.5f, true},  {{-0.51f, 5.0f}, 0.5f, false}, {{5.0f, 10.5f}, 0.5f, true},
        {{5.0f, 10.6f}, 0.5f, false}, {{5.0f, -0.5f}, 0.5f, true},   {{5.0f, -0.6f}, 0.5f, false},
        {{10.4f, 10.4f}, 0.5f, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(box.IsTouch(c.pos, c.radius), c.touches) << c.pos.x << "," << c.pos.y;
    }
}

}  // namespace
}  // namespace tanks
