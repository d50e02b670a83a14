// The world's wall tests: the map's wall list through WallTests.
#include "core/World.h"
#include "space/map/WallTests.h"

namespace tanks {

bool World::CheckWall(Vector2 A, Vector2 B) const {
    return walls != nullptr && WallTests::CheckWall(*walls, A, B);
}

bool World::IsPathObstructed(Vector2 A, Vector2 B, float boundingRadius) const {
    return walls != nullptr && WallTests::IsPathObstructed(*walls, A, B, boundingRadius);
}

bool World::CheckWall(Vector2 A, Vector2 B, float boundingRadius) const {
    return walls != nullptr && WallTests::CheckWall(*walls, A, B, boundingRadius);
}

}  // namespace tanks
