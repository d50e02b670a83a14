// tanks-sim battle: plays whole series headless and reports what happened.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "Command.h"
#include "core/GameSetup.h"
#include "frame_cost_report.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "scene/BattleScene.h"
#include "scene/EventLog.h"
#include "scene/SeriesRunner.h"
#include "vocabulary/Config.h"

namespace tanks::sim {
namespace {

// The word options hold the names exactly as listed in their OneOf checks, whatever case was
// typed, so the rest of the code can compare them with ==. `tanks` belongs to survival, `red` and
// `blue` to two sides.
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
    std::string events;  // the event log's file; empty: no log
    bool json = false;
};

// The spelling matters beyond printing: PrintMatchResult compares this text with the winner's name
// to tell whether the player's side won.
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
    // In each of these chains the last branch takes every word not tested for, so a new choice
    // added to the option's list needs a branch here too, or it silently plays as the default.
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
    // The shots array is indexed by weapon number, from 1 for the blaster to 4 for the railgun;
    // entry 0 is not reported.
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

nlohmann::json ReportJson(const SeriesReport& report, std::uint32_t seed, double speed,
                          double wallSeconds) {
    // Made as an explicit array so that a report without matches prints [] and not null. The tanks
    // and stuck lists below do the same.
    nlohmann::json matches = nlohmann::json::array();
    for (const MatchReport& match : report.matches) {
        nlohmann::json tanks = nlohmann::json::array();
        for (const TankReport& tank : match.tanks) {
            tanks.push_back(TankJson(tank));
        }
        // An unfinished match gets a null winner, so a reader of the JSON need not tell an empty
        // name from a real one.
        matches.push_back({{"index", match.index},
                           {"winner", match.ended ? nlohmann::json(match.winner) : nullptr},
                           {"time", match.time},
                           {"ended", match.ended},
                           {"shown", match.shown},
                           {"tanks", tanks}});
    }
    nlohmann::json stuck = nlohmann::json::array();
    for (const StuckReport& s : report.stuck) {
        // A braced list becomes a JSON object when each item is a pair starting with a string, and
        // an array otherwise. That is why the position's two bare numbers come out as [x, y].
        stuck.push_back({{"match", s.match},
                         {"time", s.time},
                         {"name", s.name},
                         {"position", {s.position.x, s.position.y}},
                         {"goals", s.goals}});
    }
    // An empty result means the series did not finish: "result" is then null and "finished" false.
    // PrintSeriesResult goes by the same rule.
    return {{"matches", matches},
            {"series",
             {{"result",
               report.result.empty() ? nlohmann::json(nullptr) : nlohmann::json(report.result)},
              {"finished", !report.result.empty()},
              {"blueScore", report.blueScore},
              {"redScore", report.redScore}}},
            {"seed", seed},
            {"killFeed", report.killFeed},
            {"stuck", stuck},
            {"gameSeconds", report.gameSeconds},
            {"wallSeconds", wallSeconds},
            {"frameCost", sim::FrameCostJson(report.frameCosts)},
            {"speed", speed}};
}

// "blaster", "shotgun", "rocket" or "railgun".
std::string WeaponName(int kind) {
    // The number comes from a kill record and may not be a weapon at all, so it is tested before
    // its name is looked up.
    const auto type = static_cast<ItemType>(kind);
    if (!IsWeapon(type))
        return "an unknown weapon";
    std::string name(ItemKindName(type));
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// The pointer leads into match.tanks, so it is good only as long as the report lives unchanged. It
// is null when no tank is marked as the player's, and callers must test for that.
const TankReport* PlayerOf(const MatchReport& match) {
    for (const TankReport& t : match.tanks) {
        if (t.isPlayer)
            return &t;
    }
    return nullptr;
}

// "Match 2 of 3: ...": who won and why, and how the match went for the player.
void PrintMatchResult(std::ostream& out, const MatchReport& match, int total, bool twoSides) {
    // Match indices start at 0 and are printed from 1, so index 1 of three reads "Match 2 of 3".
    // PrintText passes the number of matches reported as `total`, not the number asked for with
    // --matches.
    out << "Match " << match.index + 1 << " of " << total << ": ";
    // Without an end there is no winner to compare the player with, so this leaves before any line
    // about winning or losing.
    if (!match.ended) {
        out << "not finished: no winner after " << match.time
            << " s, the time limit (--max-time)\n";
        return;
    }
    const TankReport* player = PlayerOf(match);
    // The winner field has two meanings: a side, "Blue" or "Red", in a two-sides match, and a
    // tank's name in survival. Hence the comparison by team here and by name below.
    if (twoSides) {
        const std::string loser = match.winner == "Blue" ? "red" : "blue";
        out << "the " << match.winner << " side won after " << match.time << " s (every " << loser
            << " tank destroyed)";
        if (player != nullptr) {
            const bool won = TeamName(player->team) == match.winner;
            out << "; the player's side, " << TeamName(player->team) << ", "
                << (won ? "won" : "lost") << " this match";
        }
    } else {
        out << match.winner << " was the last tank standing after " << match.time << " s";
        if (player != nullptr) {
            out << "; the player " << (player->name == match.winner ? "won" : "lost")
                << " this match";
        }
    }
    out << "\n";
}

// One match's tanks as a table; the team column only in two-sides matches.
void PrintTanks(std::ostream& out, const MatchReport& match, bool twoSides) {
    // The column is at least as wide as its heading "tank" (4), and 9 is the length of "
    // (player)". A player's tank called "Player" thus needs 6 + 9 = 15.
    std::size_t nameWidth = 4;
    for (const TankReport& t : match.tanks) {
        nameWidth = std::max(nameWidth, t.name.size() + (t.isPlayer ? 9 : 0));
    }
    out << "  " << std::left << std::setw(static_cast<int>(nameWidth)) << "tank" << std::right
        << (twoSides ? "  team" : "")
        << "  kills deaths level | max-health attack defence speed | shots: blaster shotgun "
           "rocket railgun | hits   dealt   taken | picked: health weapons\n";
    for (const TankReport& t : match.tanks) {
        // setw holds for the next item only, but left and right stay in force, so the stream goes
        // back to right alignment for the numbers.
        out << "  " << std::left << std::setw(static_cast<int>(nameWidth))
            << (t.name + (t.isPlayer ? " (player)" : "")) << std::right;
        if (twoSides)
            out << std::setw(6) << TeamName(t.team);
        // Each width is the length of the heading's word with the spaces before it: "  kills" is
        // 7, " max-health" 11 and " shots: blaster" 15. Change a heading and its width together,
        // or the columns drift apart.
        out << std::setw(7) << t.kills << std::setw(7) << t.deaths << std::setw(6) << t.level
            << " |" << std::setw(11) << t.maxHealth << std::setw(7) << t.attack << std::setw(8)
            << t.defence << std::setw(6) << t.speed << " |" << std::setw(15) << t.shots[1]
            << std::setw(8) << t.shots[2] << std::setw(7) << t.shots[3] << std::setw(8)
            << t.shots[4] << " |" << std::setw(5) << t.hits << std::setw(8) << t.damageDealt
            << std::setw(8) << t.damageTaken << " |" << std::setw(15) << t.healthPicked
            << std::setw(8) << t.weaponsPicked << "\n";
    }
}

// The kills that count in the ranking of a survival series: every kill of the series but
// the one that ended it (and any after it in that last match).
std::map<std::string, int> RankedKills(const SeriesReport& report) {
    std::map<std::string, int> kills;
    for (const MatchReport& match : report.matches) {
        // A tank without kills still gets an entry, of 0. PrintSeriesResult relies on this when it
        // looks the player up with at().
        for (const TankReport& t : match.tanks)
            kills[t.name] += t.kills;
    }
    if (report.matches.empty())
        return kills;
    const MatchReport& last = report.matches.back();
    // A survival match ends at the death that leaves one tank standing.
    const std::size_t ending = last.tanks.size() >= 2 ? last.tanks.size() - 2 : 0;
    std::size_t seen = 0;
    for (const KillReport& kill : report.kills) {
        if (kill.match != last.index)
            continue;
        // `seen` counts the last match's kills alone, since the others were skipped above. With
        // `ending` at 10, kills 0 to 9 stay and each later one is taken back off its killer's
        // total. This needs report.kills to be in the order the kills happened.
        if (seen++ >= ending)
            kills[kill.killer] -= 1;
    }
    return kills;
}

// "Series: YOU WIN!" and why.
void PrintSeriesResult(std::ostream& out, const SeriesReport& report, bool twoSides) {
    if (report.result.empty()) {
        out << "Series: not finished (a match ran out of time, so the series has no result)\n";
        return;
    }
    out << "Series: " << report.result << " ";
    // The player is looked up in the last match, and may be missing; the lines about the player
    // are then left out.
    const TankReport* player = report.matches.empty() ? nullptr : PlayerOf(report.matches.back());
    // Counts the matches that gave a side a point, which only means something for two sides.
    const int played = report.blueScore + report.redScore;
    if (twoSides) {
        out << "Blue won " << report.blueScore << " and Red " << report.redScore << " of the "
            << played << " match" << (played == 1 ? "" : "es");
        if (player != nullptr)
            out << "; the player is on the " << TeamName(player->team) << " side";
        out << " (more wins take the series; equal wins are a draw)\n";
        return;
    }
    out << "A survival series goes to the tank ranked first by its kills over the whole "
           "series, counted before the kill that ended it; tanks with equal kills rank in any "
           "order, and the player wins when ranked first.\n";
    const std::map<std::string, int> ranked = RankedKills(report);
    std::vector<std::pair<std::string, int>> order(ranked.begin(), ranked.end());
    // The map hands the tanks over sorted by name and the stable sort keeps that order among
    // equals: A 3, B 5, C 3 prints as B 5, A 3, C 3. Among tied tanks the printed order therefore
    // does not show which one the series ranked first.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    out << "  kills as ranked:";
    for (const auto& [name, kills] : order) {
        // The last entry is recognised by address, to leave out its comma. This works because the
        // loop binds by reference; with a copy the addresses would never match.
        out << " " << name << (player != nullptr && name == player->name ? " (player)" : "") << " "
            << kills << (&order.back().first == &name ? "" : ",");
    }
    out << "\n";
    if (player == nullptr || order.empty())
        return;
    const int top = order.front().second;
    const int mine = ranked.at(player->name);
    // Counts the other tanks at the top score. If the player has 4 and the rest 4, 4 and 2, `tied`
    // is 2; if the player is alone on 4 it is 0.
    int tied = 0;
    for (const auto& entry : order)
        tied += entry.second == top && entry.first != player->name ? 1 : 0;
    // The player's rank is read from the result's exact text, because the kill totals cannot
    // settle a tie. If that wording changes, this must change with it.
    const bool first = report.result == "YOU WIN!";
    if (mine < top) {
        out << "  the player had " << mine << ", fewer than the " << top << " of "
            << order.front().first << "\n";
    } else if (tied == 0) {
        out << "  the player had the most kills\n";
    } else {
        out << "  the player tied with " << tied << " other tank" << (tied == 1 ? "" : "s")
            << " for the most kills and was " << (first ? "" : "not ") << "ranked first\n";
    }
}

void PrintKillFeed(std::ostream& out, const SeriesReport& report) {
    out << "Kill feed (killer, victim and the weapon of the killing hit):\n";
    // No match has index -1, so the first kill always prints a heading. Later headings appear when
    // the index changes, which gives one for each match as long as its kills stand together.
    int match = -1;
    for (const KillReport& kill : report.kills) {
        if (kill.match != match) {
            match = kill.match;
            out << "  -- match " << match + 1 << " --\n";
        }
        const bool rocket = kill.weapon == static_cast<int>(ItemType::Rocket);
        out << "  " << kill.killer << " destroyed " << kill.victim
            << (kill.killer == kill.victim ? " (its own blast)" : "") << " with "
            << (rocket ? "a " : "the ") << WeaponName(kill.weapon) << "\n";
    }
}

constexpr const char* Legend =
    "Columns: kills and deaths in that match (a team kill takes one off); level and stats at "
    "the match's end (max-health is the maximum health, speed the top speed); shots fired "
    "with each weapon (a shotgun shell counts once); hits are damage events: every bolt, "
    "pellet, slug and rocket-blast pulse that took health from another tank counts once, so "
    "hits can exceed shots; dealt and taken are the health taken from others and lost; "
    "picked counts the items picked up.\n";

void PrintText(const SeriesReport& report, bool twoSides, std::uint32_t seed, double speed,
               double wallSeconds) {
    // The report is built in a stream of its own, so the fixed two-decimal format never sticks to
    // std::cout.
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(2);
    out << "Seed: " << seed << "\n";
    const int total = static_cast<int>(report.matches.size());
    for (const MatchReport& match : report.matches) {
        PrintMatchResult(out, match, total, twoSides);
        PrintTanks(out, match, twoSides);
    }
    out << Legend;
    PrintSeriesResult(out, report, twoSides);
    PrintKillFeed(out, report);
    out << "Stuck: " << (report.stuck.empty() ? "none" : std::to_string(report.stuck.size()))
        << "\n";
    for (const StuckReport& s : report.stuck) {
        out << "  match " << s.match + 1 << " at " << s.time << " s: " << s.name << " near ("
            << s.position.x << ", " << s.position.y << ") " << s.goals << "\n";
    }
    out << "Speed: " << speed << " game seconds per wall second (" << report.gameSeconds
        << " game s in " << wallSeconds << " s)\n";
    out << sim::FrameCostText(report.frameCosts);
    std::cout << out.str();
}

// Plays one series and prints its report. Returns 1 only when the event log cannot be written; a
// match that runs out of time still gives 0, and the report alone tells of it.
int RunBattle(const BattleArgs& args) {
    GameSetup setup = MakeSetup(args);
    // A drawn seed is reported just like a given one, so passing it back with --seed, along with
    // the same options, repeats the battle.
    const std::uint32_t seed = args.seed ? *args.seed : std::random_device{}();
    // The random source, the bot names and the main clock are shared by the whole program, so they
    // are set to a known start before the scene is built and can use them.
    Random::Seed(seed);
    Config::ResetBotNames();
    Clock::Main().Reset();

    // The wall time runs from here until the series ends, so it covers building the scene but not
    // writing the log or the report.
    const auto began = std::chrono::steady_clock::now();
    std::ostringstream eventText;
    // The log is always made but handed to the scene only with --events. It and its stream are
    // declared before the scene, so they are destroyed after it and the scene's pointer stays
    // valid.
    EventLog events(eventText, seed);
    BattleOptions options;
    // Lockstep searches even for a drawn seed: the printed seed repeats the run exactly.
    options.lockstepPaths = true;
    options.userDrivenByBot = args.player == "bot";
    options.events = args.events.empty() ? nullptr : &events;
    BattleScene scene(setup, options);
    SeriesOptions series;
    series.frameDelta = args.frameDelta;
    series.maxMatchTime = args.maxTime;
    // Follows the same switch as the driver, so the player's tank is watched when a bot drives it
    // and not when it is left idle.
    series.watchPlayer = options.userDrivenByBot;
    SeriesRunner runner(scene, series);
    const SeriesReport report = runner.Run();
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // A clock that shows no time passed gives a speed of 0 instead of a division by zero.
    const double speed = wallSeconds > 0.0 ? report.gameSeconds / wallSeconds : 0.0;

    // The log is written before the report is printed, so when writing fails standard output stays
    // empty and only the error is shown.
    if (!args.events.empty()) {
        std::string error;
        if (!WriteFileAtomically(args.events, eventText.str(), &error)) {
            std::cerr << "tanks-sim: " << error << "\n";
            return 1;
        }
    }
    if (args.json) {
        std::cout << ReportJson(report, seed, speed, wallSeconds).dump(2) << "\n";
    } else {
        PrintText(report, setup.mode == GameMode::TwoSides, seed, speed, wallSeconds);
    }
    return 0;
}

// The words of the on/off options. MakeSetup tests for "on" alone, so any other word would count
// as off.
const std::vector<std::string> OnOff = {"on", "off"};

SimCommand battle{
    "battle", "Play whole series headless and report the results", [](CLI::App& cmd) {
        // Shared with the function returned below: the parser writes into it after this setup has
        // ended, and the battle reads it later still.
        auto args = std::make_shared<BattleArgs>();
        cmd.add_option("--map", args->map, "Map number")->check(Between(0, 7, true));
        cmd.add_option("--mode", args->mode, "survival or twosides")
            ->check(OneOf({"survival", "twosides"}));
        cmd.add_option("--tanks", args->tanks, "Tanks in a survival match, the player included")
            ->check(Between(2, 12, true));
        cmd.add_option("--red", args->red, "Red tanks in a two-sides match")
            ->check(Between(1, Config::MaxPlayerPerTeam, true));
        cmd.add_option("--blue", args->blue, "Blue tanks in a two-sides match")
            ->check(Between(1, Config::MaxPlayerPerTeam, true));
        cmd.add_option("--team", args->team, "The player's team: blue or red")
            ->check(OneOf({"blue", "red"}));
        cmd.add_option("--difficulty", args->difficulty, "easy, normal or hard")
            ->check(OneOf({"easy", "normal", "hard"}));
        cmd.add_option("--matches", args->matches, "Matches in the series")
            ->check(Between(1, 1000, true));
        cmd.add_option("--weapon", args->weapon, "Starting weapon: random, blaster or shotgun")
            ->check(OneOf({"random", "blaster", "shotgun"}));
        cmd.add_option("--items", args->items, "Items on the map: on or off")->check(OneOf(OnOff));
        cmd.add_option("--exp", args->exp, "Levels from kills: on or off")->check(OneOf(OnOff));
        cmd.add_option("--fov", args->fov, "Field-of-view option: on or off")->check(OneOf(OnOff));
        cmd.add_option("--hit-ally", args->hitAlly, "Friendly fire: on or off")
            ->check(OneOf(OnOff));
        // The upper bound is 2^32 - 1, the largest value the 32-bit seed can hold; a double
        // represents it exactly, so the bound itself is accepted.
        cmd.add_option("--seed", args->seed,
                       "Seed of the random source (default: a fresh one each run, printed in "
                       "the report); searches run in lockstep, so equal seeds give equal output")
            ->check(Between(0, 4294967295.0, true));
        // Zero is refused here because a match needs some time to run in.
        cmd.add_option("--max-time", args->maxTime, "Game seconds per match before giving up")
            ->check(Above(0, 86400));
        cmd.add_option("--dt", args->frameDelta, "Game seconds per frame")
            ->check(Between(0.001, 0.1));
        cmd.add_option("--player", args->player,
                       "bot: the player's tank is driven by a bot's mind; idle: it stands still")
            ->check(OneOf({"bot", "idle"}));
        cmd.add_option("--events", args->events,
                       "Write the battle's events to FILE, one JSON object per line");
        cmd.add_flag("--json", args->json, "Print JSON");
        cmd.footer(
            "The defaults above are the simulator's own (a 12-tank survival on normal). The "
            "game's first-run settings are a two-sides 1 v 1 on easy; tanks-sim demo prints "
            "the battle command that plays them.");
        CLI::App* app = &cmd;
        // These checks wait until the command runs because they need the parsed mode and must know
        // which options were typed. The values alone would not tell: --tanks 12 looks the same as
        // the default 12, so count() is asked instead.
        return [app, args] {
            const bool teams = args->mode == "twosides";
            if (!teams && (app->count("--red") > 0 || app->count("--blue") > 0)) {
                // Thrown as the parser's own error type, like a refused option value, so it must
                // be caught by whoever calls the returned function.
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
