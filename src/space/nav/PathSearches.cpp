/*
 * Sizes the search tables for a map and skips the work while they still fit.
 */
#include "space/nav/PathSearches.h"

#include "space/map/ArenaMap.h"

namespace tanks {

void PathSearches::Fit(const ArenaMap& map) {
    // The set-up count catches a map set up again at the same address.
    if (fittedMap == &map && fittedSetup == map.SetupCount()) {
        return;
    }
    const int size = map.gridSizeX * map.gridSizeY;
    aStar.Init(size);
    nearestItem.Init(size);
    candidates.clear();
    candidates.reserve(64);
    fittedMap = &map;
    fittedSetup = map.SetupCount();
}

}  // namespace tanks
