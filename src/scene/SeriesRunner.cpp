/*
 * Drives the battle scene frame by frame through each match and gathers a report. Run presses
 * next-match between matches; PlayMatch takes a baseline of the tanks' counts, loops over frames
 * and then reads the figures, which must happen before the next match clears them. Kills are
 * drained from the HUD after every frame. The report is a member that these methods append to and
 * nothing here resets, so a runner serves one series.
 */
#include "scene/SeriesRunner.h"

#include <chrono>

#include "agent/BattleStats.h"
#include "agent/Tank.h"
#include "core/World.h"
#include "platform/Clock.h"
#include "scene/BattleScene.h"
#include "ui/IngameMenu.h"
#include "ui/UserInfo.h"

namespace tanks {

SeriesRunner::SeriesRunner(BattleScene& battle, SeriesOptions seriesOptions)
    : scene(battle), options(seriesOptions) {}

SeriesReport SeriesRunner::Run() {
    const BattleView view = scene.View();
    const World& world = view.Match();
    const int total = world.Settings().totalMatch;
    for (int index = 0; index < total; ++index) {
        if (index > 0) {
            scene.Menu().NextMatchAction();  // as the menu's next-match button does
        }
        report.matches.push_back(PlayMatch(index));
    }
    // Stays empty unless the menu has shown a series result, so old or unset menu text is not
    // reported.
    report.result = view.Menu().gameResultShown ? view.Menu().gameResultText : std::string();
    report.blueScore = world.BlueTeamScore();
    report.redScore = world.RedTeamScore();
    report.stuck = stuck.Reports();
    return report;
}

MatchReport SeriesRunner::PlayMatch(int index) {
    const World& world = scene.View().Match();
    // Shots, hits and damage are cleared here for each match, while kills and deaths run on
    // through the series and need the baseline taken below.
    scene.Figures().Clear();
    countsAtStart.clear();
    for (const Tank* bot : world.Entities()) {
        countsAtStart[bot] = {bot->Kill(), bot->Dead()};
    }
    stuck.Restart();
    // The tank the stuck check is told to leave out; null when the player's tank is to be watched
    // like the others.
    const Tank* unwatched = options.watchPlayer ? nullptr : world.UserEntity();
    MatchReport match;
    match.index = index;
    float time = 0.0f;
    float nextCheck = 0.0f;
    // Simulated time, not wall time, bounds the match, so the limit does not depend on the
    // machine's speed.
    while (!world.HasShownMatch() && time < options.maxMatchTime) {
        // Counted before the frame runs, because a tank may die during it and the cost belongs to
        // the crowd the frame began with.
        const int alive = world.TanksAlive();
        const auto began = std::chrono::steady_clock::now();
        scene.Frame(options.frameDelta);
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - began;
        report.frameCosts.Add(alive, took.count());
        if (options.afterEachFrame) {
            options.afterEachFrame();
        }
        time += options.frameDelta;
        // The first check comes after the first frame, as nextCheck starts at 0; at 60 frames a
        // second the next ones follow about 30 frames apart.
        if (time >= nextCheck) {  // twice a second is enough to see a 20 s stall
            stuck.Check(world.Entities(), unwatched, index, time);
            nextCheck = time + 0.5f;
        }
        CollectKillFeed(index);
    }
    report.gameSeconds += time;
    match.time = time;
    match.ended = world.HasShownMatch();
    if (match.ended) {
        match.winner = Winner();
        match.shown = scene.View().Menu().matchResultText;
    }
    match.tanks = Figures();
    return match;
}

std::string SeriesRunner::Winner() const {
    const World& world = scene.View().Match();
    if (world.Mode() == GameMode::TwoSides) {
        // Only Blue's count is read, so Red is named whenever Blue has no tank left.
        return world.BlueTeamAlive() == 0 ? "Red" : "Blue";
    }
    for (const Tank* bot : world.Entities()) {
        if (bot->IsAlive()) {
            return bot->Name();
        }
    }
    return {};
}

void SeriesRunner::CollectKillFeed(int match) {
    const World& world = scene.View().Match();
    const BattleStats& stats = scene.View().Figures();
    for (const KillInfo& line : scene.Hud().TakeKillInfos()) {
        report.killFeed.push_back(line.killer + " destroyed " + line.victim);
        KillReport kill{match, line.killer, line.victim, 0};
        for (const Tank* bot : world.Entities()) {
            // The feed carries names only, so the victim is looked up by name; the weapon stays 0
            // when no tank matches.
            if (bot->Name() == line.victim) {
                kill.weapon = stats.Of(*bot).lastHitBy;
            }
        }
        report.kills.push_back(kill);
    }
}

std::vector<TankReport> SeriesRunner::Figures() const {
    const World& world = scene.View().Match();
    const BattleStats& stats = scene.View().Figures();
    std::vector<TankReport> tanks;
    for (const Tank* bot : world.Entities()) {
        TankReport tank;
        tank.name = bot->Name();
        tank.team = bot->Team();
        tank.isPlayer = bot == world.UserEntity();
        const auto start = countsAtStart.find(bot);
        // A tank without a baseline counts from zero. One that began with 3 kills and now has 5
        // reports 2; a team kill can make the figure negative.
        const auto [kills, deaths] = start == countsAtStart.end() ? std::pair{0, 0} : start->second;
        tank.kills = bot->Kill() - kills;
        tank.deaths = bot->Dead() - deaths;
        tank.level = bot->Lv();
        tank.maxHealth = bot->MaxHealth();
        tank.attack = bot->Attack();
        tank.defence = bot->Defence();
        tank.speed = bot->MaxSpeed();
        const TankFigures& figures = stats.Of(*bot);
        tank.shots = figures.shots;
        tank.hits = figures.hits;
        tank.damageDealt = figures.damageDealt;
        tank.damageTaken = figures.damageTaken;
        tank.healthPicked = figures.healthPicked;
        tank.weaponsPicked = figures.weaponsPicked;
        tanks.push_back(tank);
    }
    return tanks;
}

}  // namespace tanks
