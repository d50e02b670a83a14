#pragma once
// The command line of tanks.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string>

#include "frontend/BattleLaunch.h"
#include "frontend/ControlScheme.h"

namespace tanks::game {

using frontend::ControlScheme;

struct GameOptions {
    bool battle = false;              // straight into a battle, not the main menu
    std::optional<int> map;           // [Limit: 0 to 7] else the stored map
    std::optional<std::string> mode;  // survival or twosides, else the stored mode
    std::optional<std::uint32_t> seed;
    std::optional<ControlScheme> scheme;  // else the stored scheme (and then stored)
    std::string screenshot;               // a PNG written after `frames` frames, then exit
    int frames = 1;                       // [Limit: >= 1] with --screenshot
    int benchFrames = 0;  // > 0: that many frames of a 12-tank battle, then the timings
    bool watch = false;   // every tank is a bot; the camera and speed controls are on
    std::string events;   // the battle event log's file; empty: no log

    // A battle was asked for on the command line: it starts at once, without the menu.
    bool GoesStraightIn() const {
        return battle || watch || map.has_value() || mode.has_value() || seed.has_value() ||
               benchFrames > 0;
    }
    bool TakesScreenshot() const { return !screenshot.empty(); }
    // A seeded run or a screenshot: every frame counts as 1/60 s, not the wall time it
    // took, so the same options give the same battle and the same pictures.
    bool Reproducible() const { return TakesScreenshot() || seed.has_value(); }
    // The battle these options ask for, with `storedScheme` when none was given.
    frontend::BattleRequest Request(ControlScheme storedScheme) const;
};

// Declares every option on `app`, filling `options` when app.parse runs.
void AddGameOptions(CLI::App& app, GameOptions& options);

}  // namespace tanks::game
