#pragma once
// The searches of one path worker: an A* search and a nearest-item search with their
// tables, and the list the item candidates are gathered into. A path manager owns one set
// for its worker thread (or for the frame thread in lockstep mode), so no two threads ever
// search on the same tables, and two managers search side by side without touching each
// other.
//
// `Fit` sizes the tables for the map a request plans on, once per set-up of that map: the
// first search after a map's set-up starts from fresh tables and a fresh copy of its node
// graph; later searches on the same set-up allocate nothing.
#include <vector>

#include "space/nav/AStarSearch.h"
#include "space/nav/ItemSource.h"
#include "space/nav/NearestItemSearch.h"

namespace tanks {

class ArenaMap;

class PathSearches {
public:
    // Makes the tables fit `map` as it is set up now (nothing when they already do).
    void Fit(const ArenaMap& map);

    AStarSearch aStar;
    NearestItemSearch nearestItem;
    std::vector<ItemCandidate> candidates;  // reused by every item search

private:
    const ArenaMap* fittedMap = nullptr;
    int fittedSetup = 0;  // ArenaMap::SetupCount of fittedMap when the tables were sized
};

}  // namespace tanks
