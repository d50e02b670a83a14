#pragma once
// What a `PathPlanner` needs from the tank it plans for: where the tank stands and how
// wide it is when a request is made, and where to report a finished search. The game's
// tanks are wrapped by an owner that turns the reports into the tank's telegrams; tests
// record them.
//
// Frame thread only: the planner calls the reports from its UpdateGame, so they run
// inside it.
//
// Units: world units.
#include "platform/Vector2.h"
#include "space/nav/ItemSource.h"

namespace tanks {

class PathOwner {
public:
    virtual ~PathOwner() = default;

    virtual Vector2 Pos() const = 0;
    // The tank's bounding radius: smoothing keeps a band this wide clear of every wall.
    virtual float BRadius() const = 0;

    // A search ended with a path (PathPlanner::GetPath). `item` names the item an item
    // search found; it is unset for a position search.
    virtual void PathReady(ItemHandle item) = 0;
    // A search ended without a path.
    virtual void NoPath() = 0;
};

}  // namespace tanks
