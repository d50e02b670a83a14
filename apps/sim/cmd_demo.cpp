// tanks-sim demo: a short tour of what the game logic can do so far.
#include <cctype>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "Command.h"
#include "core/GameSetup.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "vocabulary/Config.h"
#include "vocabulary/LvConfig.h"

namespace tanks::sim {
namespace {

// Takes one set of match settings on a short printed tour. RunDemo loads the settings, seeds the
// random source, samples levels and bot names, then writes either one JSON object or plain text.
// Both outputs get the settings from SettingsJson, so keys and order agree between them. The small
// name helpers give the display words, which BattleCommand lower-cases into option values. The
// command object at the end parses the flags and passes them to RunDemo.
const char* ModeName(GameMode mode) {
    return mode == GameMode::Survival ? "Survival" : "TwoSides";
}
const char* TeamName(Team team) {
    return team == Team::Blue ? "Blue" : "Red";
}
// The default branch takes every value but the two named ones, so a weapon type added to the enum
// reads as Random until it gets a case here.
const char* WeaponName(WpType wp) {
    switch (wp) {
        case WpType::Blaster:
            return "Blaster";
        case WpType::Shotgun:
            return "Shotgun";
        default:
            return "Random";
    }
}
// Easy is the fallback, not a case of its own, so an unlisted value also reads as Easy.
const char* DifficultyName(GameDifficulty d) {
    switch (d) {
        case GameDifficulty::Normal:
            return "Normal";
        case GameDifficulty::Hard:
            return "Hard";
        default:
            return "Easy";
    }
}

// In the order of the settings record.
nlohmann::ordered_json SettingsJson(const GameSetup& s) {
    // An ordered_json keeps keys in insertion order, where plain nlohmann::json would sort them by
    // name. Each inner pair starts with a string, which is what makes the list an object and not
    // an array.
    return {{"mode", ModeName(s.mode)},
            {"items", s.hasItems},
            {"fov", s.hasFOV},
            {"levels", s.hasExp},
            {"friendlyFire", s.canHitAlly},
            {"map", s.mapIdx},
            {"team", TeamName(s.team)},
            {"weapon", WeaponName(s.wpType)},
            {"red", s.redTeamNb},
            {"blue", s.blueTeamNb},
            {"survivalTanks", s.totalPlayer},
            {"difficulty", DifficultyName(s.difficulty)},
            {"matches", s.totalMatch},
            {"username", s.username}};
}

std::string OnOff(bool on) {
    return on ? "on" : "off";
}

std::string Lower(std::string text) {
    // Works on the by-value copy, so the caller's text is untouched. The cast to unsigned char is
    // needed because tolower is undefined for negative char values.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The battle command that plays `s` headless with the given seed.
std::string BattleCommand(const GameSetup& s, std::uint32_t seed) {
    std::string line = "tanks-sim battle --map " + std::to_string(s.mapIdx);
    // Only the size options of the chosen mode are written. Map 2 with 3 red and 4 blue tanks
    // gives "--map 2 --mode twosides --red 3 --blue 4".
    if (s.mode == GameMode::TwoSides) {
        line += " --mode twosides --red " + std::to_string(s.redTeamNb) + " --blue " +
                std::to_string(s.blueTeamNb);
    } else {
        line += " --mode survival --tanks " + std::to_string(s.totalPlayer);
    }
    // These options apply to both modes. The user name is the one setting shown by SettingsJson
    // that is not passed on here.
    line += " --team " + Lower(TeamName(s.team)) + " --difficulty " +
            Lower(DifficultyName(s.difficulty)) + " --matches " + std::to_string(s.totalMatch) +
            " --weapon " + Lower(WeaponName(s.wpType)) + " --items " + OnOff(s.hasItems) +
            " --exp " + OnOff(s.hasExp) + " --fov " + OnOff(s.hasFOV) + " --hit-ally " +
            OnOff(s.canHitAlly) + " --seed " + std::to_string(seed);
    return line;
}

int RunDemo(bool json, bool stored, std::uint32_t seed) {
    GameSetup setup;
    // A fresh Preferences has nothing stored, so Load yields what the text output calls the
    // first-run defaults.
    Preferences empty;
    setup.Load(stored ? Preferences::Main() : empty);

    Random::Seed(seed);
    // The name list is shared state that the shuffle reorders in place. Without the reset, an
    // earlier shuffle in the same process would change the names for the same seed.
    Config::ResetBotNames();
    Rng shuffle = Random::NewGenerator();
    shuffle.Shuffle(std::span<std::string>(Config::BotNames));
    // Copies the first four shuffled names, so the list must hold at least four.
    std::vector<std::string> names(Config::BotNames.begin(), Config::BotNames.begin() + 4);

    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (int kills : {0, 1, 3, 10, 435})
        levels.push_back({{"kills", kills}, {"level", LvConfig::GetLv(kills)}});

    // The JSON branch returns before any text is printed, which keeps standard output parseable.
    if (json) {
        nlohmann::ordered_json out = {
            {"version", TANKS_VERSION},
            {"settings", SettingsJson(setup)},
            {"settingsFrom", stored ? Preferences::Main().File().string() : "defaults"},
            {"scene", setup.SceneIndex()},
            {"levels", levels},
            {"seed", seed},
            {"firstNames", names}};
        std::cout << out.dump(2) << "\n";
        return 0;
    }
    std::cout << "Tanks " << TANKS_VERSION << ": top-down tank battles with goal-driven bots.\n\n";
    std::cout << "Match settings ("
              << (stored ? "stored in " + Preferences::Main().File().string()
                         : "first-run defaults")
              << "):\n";
    // Kept in a named variable because items() only refers to the object, and a temporary could be
    // gone before the loop runs. dump() leaves JSON notation in the text, so strings appear in
    // quotes.
    nlohmann::ordered_json settings = SettingsJson(setup);
    for (const auto& [key, value] : settings.items()) {
        std::cout << "  " << key << ": " << value.dump() << "\n";
    }
    std::cout << "  played in battle scene " << setup.SceneIndex() << "\n";
    std::cout << "These settings played headless by bots (tanks-sim battle has other defaults, "
                 "see tanks-sim battle --help):\n  "
              << BattleCommand(setup, seed) << "\n\nLevels from kills:";
    for (const auto& entry : levels) {
        std::cout << "  " << entry["kills"] << " -> " << entry["level"];
    }
    std::cout << "\n\nFirst bot names with seed " << seed << ":";
    for (const auto& n : names)
        std::cout << " " << n;
    SceneObject root("Battle");
    // The root takes over the tank; the returned pointer is only borrowed and is valid while root
    // lives.
    SceneObject* tank = root.AddChild(std::make_unique<SceneObject>("Tank", RenderTag::Hull));
    tank->SetLocalPosition({3.0f, 4.0f});
    std::cout << "\nA scene with one tank at (" << tank->WorldPosition().x << ", "
              << tank->WorldPosition().y << ").\n";
    std::cout << "\nTry next:\n"
                 "  tanks-sim battle --seed 1              a whole series played by bots\n"
                 "  tanks-sim maps                         checks of the eight shipped maps\n"
                 "  tanks-sim path --map 2 --from -8,-5 --to 8,5\n"
                 "  tanks-sim --help                       every command\n";
    return 0;
}

SimCommand demo{"demo", "Print a short demo of what exists", [](CLI::App& cmd) {
                    // The parser writes to these variables after this setup function has returned,
                    // so they live on the heap and the returned action shares their ownership.
                    auto json = std::make_shared<bool>(false);
                    auto stored = std::make_shared<bool>(false);
                    auto seed = std::make_shared<std::uint32_t>(1);
                    cmd.add_flag("--json", *json, "Print JSON");
                    cmd.add_flag("--stored", *stored,
                                 "Show the stored settings instead of the first-run defaults");
                    // The upper bound is the largest value that fits the 32-bit seed.
                    cmd.add_option("--seed", *seed, "Seed of the random source")
                        ->check(Between(0, 4294967295.0, true));
                    // The values are read when the action runs; reading them during setup would
                    // give the defaults.
                    return [json, stored, seed] { return RunDemo(*json, *stored, *seed); };
                }};

}  // namespace
}  // namespace tanks::sim
