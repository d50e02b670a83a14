// tanks-sim battle: plays whole series headless and reports what happened.
#include <chrono>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "Command.h"
#include "core/GameSetup.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "scene/BattleScene.h"
#include "scene/SeriesRunner.h"
#include "vocabulary/Config.h"

namespace tanks::sim {
namespace {

struct BattleArgs {
    int map = 0;
    std::string mode = "survival";
    int tanks = 12;
    int red = 6;
    int blue = 6;
    std::string team = "blue";
    std::string difficulty = "normal";
    int matches = 1;
    std::string weapon = "random";
    std::string items = "on";
    std::string exp = "on";
    std::string fov = "off";
    std::string hitAlly = "off";
    std::optional<std::uint32_t> seed;
    float maxTime = 600.0f;
    float frameDelta = 1.0f / 60.0f;
    std::string player = "bot";
    bool json = false;
};

const char* TeamName(Team team) {
    return team == Team::Blue ? "Blue" : "Red";
}

// The settings of the series from the command line (already checked by CLI11).
GameSetup MakeSetup(const BattleArgs& args) {
    GameSetup setup;
    setup.mapIdx = args.map;
    setup.mode = args.mode == "twosides" ? GameMode::TwoSides : GameMode::Survival;
    setup.totalPlayer = args.tanks;
    setup.redTeamNb = args.red;
    setup.blueTeamNb = args.blue;
    setup.team = args.team == "red" ? Team::Red : Team::Blue;
    setup.difficulty = args.difficulty == "easy"   ? GameDifficulty::Easy
                       : args.difficulty == "hard" ? GameDifficulty::Hard
                                                   : GameDifficulty::Normal;
    setup.totalMatch = args.matches;
    setup.wpType = args.weapon == "blaster"   ? WpType::Blaster
                   : args.weapon == "shotgun" ? WpType::Shotgun
                                              : WpType::Random;
    setup.hasItems = args.items == "on";
    setup.hasExp = args.exp == "on";
    setup.hasFOV = args.fov == "on";
    setup.canHitAlly = args.hitAlly == "on";
    setup.username = "Player";
    return setup;
}

nlohmann::json TankJson(const TankReport& tank) {
    return {{"name", tank.name},
            {"team", TeamName(tank.team)},
            {"player", tank.isPlayer},
            {"kills", tank.kills},
            {"deaths", tank.deaths},
            {"level", tank.level},
            {"stats",
             {{"maxHealth", tank.maxHealth},
              {"attack", tank.attack},
              {"defence", tank.defence},
              {"speed", tank.speed}}},
            {"shots",
             {{"blaster", tank.shots[1]},
              {"shotgun", tank.shots[2]},
              {"rocket", tank.shots[3]},
              {"railgun", tank.shots[4]}}},
            {"hits", tank.hits},
            {"damageDealt", tank.damageDealt},
            {"damageTaken", tank.damageTaken},
            {"items", {{"health", tank.healthPicked}, {"weapons", tank.weaponsPicked}}}};
}

nlohmann::json ReportJson(const SeriesReport& report, double speed, double wallSeconds) {
    nlohmann::json matches = nlohmann::json::array();
    for (const MatchReport& match : report.matches) {
        nlohmann::json tanks = nlohmann::json::array();
        for (const TankReport& tank : match.tanks) {
            tanks.push_back(TankJson(tank));
        }
        matches.push_back({{"index", match.index},
                           {"winner", match.ended ? nlohmann::json(match.winner) : nullptr},
                           {"time", match.time},
                           {"ended", match.ended},
                           {"shown", match.shown},
                           {"tanks", tanks}});
    }
    nlohmann::json stuck = nlohmann::json::array();
    for (const StuckReport& s : report.stuck) {
        stuck.push_back({{"match", s.match},
                         {"time", s.time},
                         {"name", s.name},
                         {"position", {s.position.x, s.position.y}},
                         {"goals", s.goals}});
    }
    return {{"matches", matches},
            {"series",
             {{"result",
               report.result.empty() ? nlohmann::json(nullptr) : nlohmann::json(report.result)},
              {"finished", !report.result.empty()},
              {"blueScore", report.blueScore},
              {"redScore", report.redScore}}},
            {"killFeed", report.killFeed},
            {"stuck", stuck},
            {"gameSeconds", report.gameSeconds},
            {"wallSeconds", wallSeconds},
            {"speed", speed}};
}

void PrintText(const SeriesReport& report, bool twoSides, double speed, double wallSeconds) {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(2);
    for (const MatchReport& match : report.matches) {
        out << "Match " << match.index + 1 << ": ";
        if (match.ended) {
            out << "won by " << match.winner << " after " << match.time
                << " s (shown: " << match.shown << ")\n";
        } else {
            out << "not finished after " << match.time << " s\n";
        }
        for (const TankReport& t : match.tanks) {
            out << "  " << t.name << (t.isPlayer ? " (player)" : "") << " [" << TeamName(t.team)
                << "] kills " << t.kills << " deaths " << t.deaths << " level " << t.level
                << " | hp " << t.maxHealth << " atk " << t.attack << " def " << t.defence << " spd "
                << t.speed << " | shots B" << t.shots[1] << " S" << t.shots[2] << " R" << t.shots[3]
                << " G" << t.shots[4] << " hits " << t.hits << " dealt " << t.damageDealt
                << " taken " << t.damageTaken << " | items health " << t.healthPicked << " weapons "
                << t.weaponsPicked << "\n";
        }
    }
    out << "Series: " << (report.result.empty() ? "not finished" : report.result);
    if (twoSides) {
        out << " (blue " << report.blueScore << ", red " << report.redScore << ")";
    }
    out << "\n";
    out << "Kill feed:\n";
    for (const std::string& line : report.killFeed) {
        out << "  " << line << "\n";
    }
    out << "Stuck: " << (report.stuck.empty() ? "none" : std::to_string(report.stuck.size()))
        << "\n";
    for (const StuckReport& s : report.stuck) {
        out << "  match " << s.match + 1 << " at " << s.time << " s: " << s.name << " near ("
            << s.position.x << ", " << s.position.y << ") " << s.goals << "\n";
    }
    out << "Speed: " << speed << " game seconds per wall second (" << report.gameSeconds
        << " game s in " << wallSeconds << " s)\n";
    std::cout << out.str();
}

int RunBattle(const BattleArgs& args) {
    GameSetup setup = MakeSetup(args);
    const std::uint32_t seed = args.seed ? *args.seed : std::random_device{}();
    Random::Seed(seed);
    Config::ResetBotNames();
    Clock::Main().Reset();

    const auto began = std::chrono::steady_clock::now();
    BattleOptions options;
    options.lockstepPaths = args.seed.has_value();
    options.userDrivenByBot = args.player == "bot";
    BattleScene scene(setup, options);
    SeriesOptions series;
    series.frameDelta = args.frameDelta;
    series.maxMatchTime = args.maxTime;
    series.watchPlayer = options.userDrivenByBot;
    SeriesRunner runner(scene, series);
    const SeriesReport report = runner.Run();
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    const double speed = wallSeconds > 0.0 ? report.gameSeconds / wallSeconds : 0.0;

    if (args.json) {
        std::cout << ReportJson(report, speed, wallSeconds).dump(2) << "\n";
    } else {
        PrintText(report, setup.mode == GameMode::TwoSides, speed, wallSeconds);
    }
    return 0;
}

const std::vector<std::string> OnOff = {"on", "off"};

SimCommand battle{
    "battle", "Play whole series headless and report the results", [](CLI::App& cmd) {
        auto args = std::make_shared<BattleArgs>();
        cmd.add_option("--map", args->map, "Map number")->check(CLI::Range(0, 7));
        cmd.add_option("--mode", args->mode, "survival or twosides")
            ->check(CLI::IsMember({"survival", "twosides"}));
        cmd.add_option("--tanks", args->tanks, "Tanks in a survival match, the player included")
            ->check(CLI::Range(2, 12));
        cmd.add_option("--red", args->red, "Red tanks in a two-sides match")
            ->check(CLI::Range(1, Config::MaxPlayerPerTeam));
        cmd.add_option("--blue", args->blue, "Blue tanks in a two-sides match")
            ->check(CLI::Range(1, Config::MaxPlayerPerTeam));
        cmd.add_option("--team", args->team, "The player's team: blue or red")
            ->check(CLI::IsMember({"blue", "red"}));
        cmd.add_option("--difficulty", args->difficulty, "easy, normal or hard")
            ->check(CLI::IsMember({"easy", "normal", "hard"}));
        cmd.add_option("--matches", args->matches, "Matches in the series")
            ->check(CLI::Range(1, 1000));
        cmd.add_option("--weapon", args->weapon, "Starting weapon: random, blaster or shotgun")
            ->check(CLI::IsMember({"random", "blaster", "shotgun"}));
        cmd.add_option("--items", args->items, "Items on the map: on or off")
            ->check(CLI::IsMember(OnOff));
        cmd.add_option("--exp", args->exp, "Levels from kills: on or off")
            ->check(CLI::IsMember(OnOff));
        cmd.add_option("--fov", args->fov, "Field-of-view option: on or off")
            ->check(CLI::IsMember(OnOff));
        cmd.add_option("--hit-ally", args->hitAlly, "Friendly fire: on or off")
            ->check(CLI::IsMember(OnOff));
        cmd.add_option("--seed", args->seed,
                       "Seed of the random source; searches then run in lockstep, so equal "
                       "seeds give equal output");
        cmd.add_option("--max-time", args->maxTime, "Game seconds per match before giving up")
            ->check(CLI::PositiveNumber);
        cmd.add_option("--dt", args->frameDelta, "Game seconds per frame")
            ->check(CLI::Range(0.001f, 0.1f));
        cmd.add_option("--player", args->player,
                       "bot: the player's tank is driven by a bot's mind; idle: it stands still")
            ->check(CLI::IsMember({"bot", "idle"}));
        cmd.add_flag("--json", args->json, "Print JSON");
        CLI::App* app = &cmd;
        return [app, args] {
            const bool teams = args->mode == "twosides";
            if (!teams && (app->count("--red") > 0 || app->count("--blue") > 0)) {
                throw CLI::ValidationError("--red/--blue", "only with --mode twosides");
            }
            if (teams && app->count("--tanks") > 0) {
                throw CLI::ValidationError("--tanks", "only with --mode survival");
            }
            return RunBattle(*args);
        };
    }};

}  // namespace
}  // namespace tanks::sim
