#include "brain/SightCheck.h"

#include <bit>

#include "space/map/WallIndex.h"

namespace tanks {

bool SightCheck::Same(Vector2 p, Vector2 q) {
    // Bit patterns, not values: -0 and +0 are other inputs, and a NaN is its own.
    return std::bit_cast<std::uint32_t>(p.x) == std::bit_cast<std::uint32_t>(q.x) &&
           std::bit_cast<std::uint32_t>(p.y) == std::bit_cast<std::uint32_t>(q.y);
}

bool SightCheck::IsBlocked(const WallIndex& walls, Vector2 a, Vector2 b) {
    if (wallSerial != walls.Serial() || !Same(a, from) || !Same(b, to)) {
        blocked = walls.CheckWall(a, b);
        from = a;
        to = b;
        wallSerial = walls.Serial();
    }
    return blocked;
}

}  // namespace tanks
