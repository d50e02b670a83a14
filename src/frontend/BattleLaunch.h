#pragma once
// What the command line may change about the stored match settings for one battle, and
// the battle options that follow: a seeded battle runs its path searches in lockstep so
// that it plays the same way every time.
#include <cstdint>
#include <optional>

#include "core/GameSetup.h"
#include "frontend/ControlScheme.h"
#include "scene/BattleScene.h"

namespace tanks::frontend {

struct BattleRequest {
    std::optional<int> map;  // [Limit: 0 to 7]
    std::optional<GameMode> mode;
    std::optional<std::uint32_t> seed;
    ControlScheme scheme = ControlScheme::Keyboard;
    // Watch mode: every tank is a bot (the player's slot is driven by a bot's mind), and the
    // camera and game-speed controls are on from the start. The main menu's "Watch" and
    // `tanks --watch` launch a battle with this set.
    bool watch = false;
};

// The request of a watched battle: `request` with watch mode on.
BattleRequest WatchRequest(BattleRequest request);

// Puts the request's overrides and control type into `setup` (already loaded).
void ApplyRequest(GameSetup& setup, const BattleRequest& request);
// Seeds the game's random source when the request has a seed; the options to build the
// scene with (a watched battle's player slot is driven by a bot).
BattleOptions PrepareBattle(const BattleRequest& request);

}  // namespace tanks::frontend
