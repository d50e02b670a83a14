// The battle event log: a seeded series' log tells the same story as its report, repeats
// exactly, and logging it does not change the battle.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/BattleFixture.h"
#include "scene/EventLog.h"
#include "scene/SeriesRunner.h"

namespace tanks::test {
namespace {

// The outcome of one run, held by value so that it outlasts the scene and the text stream.
struct LoggedSeries {
    SeriesReport report;
    std::string log;
};

class EventLogTest : public BattleTest {
protected:
    // A seeded two-sides series with friendly fire, logged when `logged`.
    LoggedSeries Play(bool logged) {
        // The random generator, the bot names and the main clock are shared by the whole program.
        // A test plays several series in a row, and without these resets the second would not
        // start where the first did.
        Random::Seed(5);
        Config::ResetBotNames();
        Clock::Main().Reset();
        setup.mode = GameMode::TwoSides;
        setup.redTeamNb = 3;
        setup.blueTeamNb = 3;
        setup.totalMatch = 2;
        setup.canHitAlly = true;
        std::ostringstream text;
        // Built in both cases, so that the runs differ only in whether the battle is given the
        // log.
        EventLog log(text, 5u);
        BattleOptions options{true, true};
        options.events = logged ? &log : nullptr;
        scene = std::make_unique<BattleScene>(setup, options);
        SeriesOptions series;
        series.maxMatchTime = 300.0f;
        // Braces evaluate from left to right, so the series has finished before the text is read.
        // Swapping the two members would read the log too early.
        LoggedSeries played{SeriesRunner(*scene, series).Run(), text.str()};
        // The scene belongs to the fixture but was given a pointer to the local log, so it has to
        // go before the log does.
        scene.reset();
        return played;
    }

    // Parses each line by itself; a line that is not complete JSON throws and fails the test.
    static std::vector<nlohmann::json> Lines(const std::string& log) {
        std::vector<nlohmann::json> lines;
        std::istringstream in(log);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }
};

// What a report counts, per match and tank, counted again from a log.
struct Counts {
    std::map<std::string, int> shots;  // by weapon name
    int hits = 0;
    int deaths = 0;
    int healthPicked = 0;
    int weaponsPicked = 0;
};
using CountsByTank = std::map<std::pair<int, std::string>, Counts>;

// Tallies the events under match number and tank name. An entry appears with a tank's first
// counted event, so a tank that did nothing has none, and events of other kinds are passed over.
CountsByTank CountLog(const std::vector<nlohmann::json>& lines) {
    CountsByTank counts;
    for (const nlohmann::json& line : lines) {
        const int match = line["match"];
        const std::string event = line["event"];
        if (event == "shot") {
            counts[{match, line["shooter"]}].shots[line["weapon"]] += 1;
        } else if (event == "hit" && !line["shooter"].is_null()) {
            // Only a hit with a named shooter gets here; one whose shooter is null is credited to
            // nobody.
            counts[{match, line["shooter"]}].hits += 1;
        } else if (event == "death") {
            counts[{match, line["victim"]}].deaths += 1;
        } else if (event == "pickup") {
            // Any kind other than Health counts as a weapon.
            Counts& tank = counts[{match, line["tank"]}];
            (line["kind"] == "Health" ? tank.healthPicked : tank.weaponsPicked) += 1;
        }
    }
    return counts;
}

TEST_F(EventLogTest, ASeededLogAgreesWithItsReportAndRepeatsExactly) {
    const LoggedSeries first = Play(true);
    const std::vector<nlohmann::json> lines = Lines(first.log);
    const CountsByTank counts = CountLog(lines);
    int totalShots = 0;
    for (const MatchReport& match : first.report.matches) {
        for (const TankReport& tank : match.tanks) {
            SCOPED_TRACE(tank.name + " in match " + std::to_string(match.index));
            const auto found = counts.find({match.index, tank.name});
            // A tank absent from the log stands for zeros, so its report must show zeros as well.
            const Counts logged = found == counts.end() ? Counts{} : found->second;
            // The position in this list is the index into the report's shots; the loop starts at
            // 1, so slot 0 is not looked up.
            const char* weapons[] = {"", "Blaster", "Shotgun", "Rocket", "RailGun"};
            for (int kind = 1; kind <= 4; ++kind) {
                const auto shots = logged.shots.find(weapons[kind]);
                EXPECT_EQ(shots == logged.shots.end() ? 0 : shots->second, tank.shots[kind])
                    << weapons[kind];
                totalShots += tank.shots[kind];
            }
            EXPECT_EQ(logged.hits, tank.hits);
            EXPECT_EQ(logged.deaths, tank.deaths);
            EXPECT_EQ(logged.healthPicked, tank.healthPicked);
            EXPECT_EQ(logged.weaponsPicked, tank.weaponsPicked);
        }
    }
    // Two empty tallies would agree too, so some shots must have been fired.
    EXPECT_GT(totalShots, 0);
    // Plays the series again and compares the whole text, character for character.
    EXPECT_EQ(Play(true).log, first.log);
}

TEST_F(EventLogTest, EveryMatchIsFramedByItsStartAndEnd) {
    const LoggedSeries played = Play(true);
    const std::vector<nlohmann::json> lines = Lines(played.log);
    std::vector<std::string> frames;
    std::map<std::string, int> kinds;
    for (const nlohmann::json& line : lines) {
        const std::string event = line["event"];
        kinds[event] += 1;
        if (event == "match_start" || event == "match_end") {
            frames.push_back(event + std::to_string(line["match"].get<int>()));
        }
        if (event == "match_start") {
            // The seed is the one Play hands to the log, and six tanks are three on each side.
            EXPECT_EQ(line["seed"], 5);
            EXPECT_EQ(line["tanks"].size(), 6u);
        }
        if (event == "match_end") {
            // The match number in the log serves directly as the index into the report's matches,
            // so both must count from 0 in the same order.
            EXPECT_EQ(line["winner"],
                      played.report.matches[line["match"].get<std::size_t>()].winner);
        }
        if (event == "goal") {
            // A goal line stands for a change, so the new goal must differ from the previous one.
            EXPECT_NE(line["goal"], line["previous"]);
            EXPECT_EQ(line["scores"].size(), 3u);
        }
    }
    // The order also shows that matches do not overlap: each one ends before the next starts.
    const std::vector<std::string> expected = {"match_start0", "match_end0", "match_start1",
                                               "match_end1"};
    EXPECT_EQ(frames, expected);
    for (const char* kind : {"shot", "hit", "death", "goal", "sample"}) {
        // Looking up a kind that never occurred inserts 0, so it fails here with its name.
        EXPECT_GT(kinds[kind], 0) << kind;
    }
}

TEST_F(EventLogTest, LoggingLeavesTheBattleAsItWas) {
    const SeriesReport plain = Play(false).report;
    const SeriesReport logged = Play(true).report;
    // Everything below is compared without tolerance. If logging drew a random number or altered
    // any state the bots use, the two series would drift apart.
    EXPECT_EQ(logged.killFeed, plain.killFeed);
    // The sizes are asserted first because the loops index both reports with the same numbers.
    ASSERT_EQ(logged.matches.size(), plain.matches.size());
    for (std::size_t i = 0; i < plain.matches.size(); ++i) {
        EXPECT_EQ(logged.matches[i].time, plain.matches[i].time);
        EXPECT_EQ(logged.matches[i].winner, plain.matches[i].winner);
        ASSERT_EQ(logged.matches[i].tanks.size(), plain.matches[i].tanks.size());
        for (std::size_t t = 0; t < plain.matches[i].tanks.size(); ++t) {
            EXPECT_EQ(logged.matches[i].tanks[t].damageDealt,
                      plain.matches[i].tanks[t].damageDealt);
            EXPECT_EQ(logged.matches[i].tanks[t].shots, plain.matches[i].tanks[t].shots);
        }
    }
}

}  // namespace
}  // namespace tanks::test
