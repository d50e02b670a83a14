#pragma once
// The last wall test along one sight line, kept so that asking it again with the very
// same ends (bit for bit) of the very same walls gives the remembered answer instead of
// a second walk over the walls. A tank's vision sweep and every gunshot it hears from the
// same opponent ask one such line; while neither tank moves, each answer is the one before.
#include <cstdint>

#include "platform/Vector2.h"

namespace tanks {

class WallIndex;

class SightCheck {
public:
    // True when segment AB crosses a wall of `walls`, as WallIndex::CheckWall(a, b).
    bool IsBlocked(const WallIndex& walls, Vector2 a, Vector2 b);

private:
    static bool Same(Vector2 p, Vector2 q);

    Vector2 from;
    Vector2 to;
    std::uint64_t wallSerial = 0;  // of the walls last asked; 0 before the first test
    bool blocked = false;
};

}  // namespace tanks
