/*
 * Turns a battle request into changed match settings, written in place, and the options to build
 * the scene with.
 */
#include "frontend/BattleLaunch.h"

#include <algorithm>

#include "platform/Random.h"

namespace tanks::frontend {

void ApplyRequest(GameSetup& setup, const BattleRequest& request) {
    // Numbers out of range go to the nearest map: 12 becomes 7 and -1 becomes 0.
    if (request.map)
        setup.mapIdx = std::clamp(*request.map, 0, 7);
    if (request.mode)
        setup.mode = *request.mode;
    setup.controlType = ControlTypeFor(request.scheme);
}

BattleOptions PrepareBattle(const BattleRequest& request) {
    BattleOptions options;
    if (request.seed) {
        Random::Seed(*request.seed);
        options.lockstepPaths = true;
    }
    options.userDrivenByBot = request.watch;
    options.spectate = request.watch;
    return options;
}

BattleRequest WatchRequest(BattleRequest request) {
    request.watch = true;
    return request;
}

}  // namespace tanks::frontend
