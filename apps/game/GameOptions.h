#pragma once
// The command line of tanks.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string>

namespace tanks::game {

enum class ControlScheme { Keyboard, Touch, Gamepad };

struct GameOptions {
    bool battle = false;            // straight into a battle, skipping the menu
    int map = 0;                    // [Limit: 0 to 7]
    std::string mode = "survival";  // survival or twosides
    std::optional<std::uint32_t> seed;
    ControlScheme scheme = ControlScheme::Keyboard;
    std::string screenshot;  // a PNG written after `frames` frames, then exit
    int frames = 1;          // [Limit: >= 1] with --screenshot
    int benchFrames = 0;     // > 0: that many frames unpaced, then the timings

    bool TakesScreenshot() const { return !screenshot.empty(); }
};

// Declares every option on `app`, filling `options` when app.parse runs.
void AddGameOptions(CLI::App& app, GameOptions& options);

}  // namespace tanks::game
