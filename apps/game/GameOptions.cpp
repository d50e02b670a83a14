/*
 * Binds the command line's options to the fields of a GameOptions and turns the filled fields into
 * the request for a battle. AddGameOptions must run before the parse, which checks the values and
 * writes them through the references it was given. Request reads them afterwards and does not
 * check them again.
 */
#include "GameOptions.h"

#include <map>

namespace tanks::game {

frontend::BattleRequest GameOptions::Request(ControlScheme storedScheme) const {
    frontend::BattleRequest request;
    request.map = map;
    // With no --mode the request keeps its own default. The parser lets through only two words, so
    // whatever is not "twosides" here is "survival".
    if (mode)
        request.mode = *mode == "twosides" ? GameMode::TwoSides : GameMode::Survival;
    request.seed = seed;
    request.scheme = scheme.value_or(storedScheme);
    // WatchRequest comes last because it works from the request with map, mode, seed and scheme
    // already filled in.
    return watch ? frontend::WatchRequest(request) : request;
}

// The parser keeps references to the fields of `options`, so that object must outlive the parse.
void AddGameOptions(CLI::App& app, GameOptions& options) {
    app.add_flag("--battle", options.battle, "Go straight into a battle");
    app.add_option("--map", options.map, "The map of the battle, 0 to 7")->check(CLI::Range(0, 7));
    app.add_option("--mode", options.mode, "survival (every tank for itself) or twosides")
        ->check(CLI::IsMember({"survival", "twosides"}));
    app.add_option("--seed", options.seed,
                   "Seed of the battle's random draws (the battle then plays the same every time)");
    const std::map<std::string, ControlScheme> schemes{{"keyboard", ControlScheme::Keyboard},
                                                       {"touch", ControlScheme::Touch},
                                                       {"gamepad", ControlScheme::Gamepad}};
    // The transformer replaces the typed word with its enum value, so "Touch" and "touch" both
    // store ControlScheme::Touch; a word outside the map is refused.
    app.add_option("--scheme", options.scheme, "Controls: keyboard, touch or gamepad (remembered)")
        ->transform(CLI::CheckedTransformer(schemes, CLI::ignore_case));
    auto* screenshot = app.add_option("--screenshot", options.screenshot,
                                      "Write a PNG of the window after --frames frames, then exit");
    app.add_option("--frames", options.frames, "Frames drawn before the screenshot (default 1)")
        ->check(CLI::PositiveNumber)
        ->needs(screenshot);
    app.add_option("--bench-frames", options.benchFrames,
                   "Play this many frames of a 12-tank battle on map 7 (or --map) as fast as "
                   "possible, print the update and draw times and the CPU use while paused, "
                   "and exit")
        ->check(CLI::PositiveNumber);
    app.add_flag("--watch", options.watch,
                 "Watch a battle of bots only: the player's tank is driven by a bot's mind");
    app.add_option("--events", options.events,
                   "Write the battle's events to FILE, one JSON object per line, when the game "
                   "ends");
}

}  // namespace tanks::game
