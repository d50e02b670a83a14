// tanks-sim duel: two tanks facing each other on open ground of a map, one (a bot with the
// chosen weapon, aiming as bots aim: reaction time, lead and noise) firing at the other,
// which stands still, until it dies. Reports shots, hits, the damage of every hit and the
// time to kill in game seconds.
#include <cmath>
#include <iomanip>
#include <iostream>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Command.h"
#include "agent/Tank.h"
#include "arms/projectiles/Projectile.h"
#include "arms/weapons/Weapon.h"
#include "arms/weapons/WeaponSystem.h"
#include "brain/SensoryMemory.h"
#include "brain/TargetingSystem.h"
#include "core/GameSetup.h"
#include "core/World.h"
#include "entity/Dispatcher.h"
#include "entity/Regulator.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "scene/BattleScene.h"
#include "space/map/ArenaMap.h"
#include "space/map/Node.h"
#include "space/map/WallIndex.h"
#include "vocabulary/Config.h"

namespace tanks::sim {
namespace {

// Stages one bot firing at an idle tank and measures the outcome. RunDuel builds a two-tank scene,
// lets FindOpenGround choose the spots, places and arms the tanks, and refuses the duel when
// WhyNoHit shows that no shot could land. Fight then steps the world by hand in fixed frames,
// driving only what the shooter needs to see, aim and fire, and fills the report that ToJson or
// PrintText writes. The clock, bot names and random source are global, so they are reset or seeded
// before the scene is built.
struct DuelArgs {
    int map = 0;
    std::string weapon = "blaster";
    float distance = 4.0f;
    std::string difficulty = "normal";
    std::uint32_t seed = 1;
    float maxTime = 120.0f;
    bool json = false;
};

// Filled by Fight alone and then only read by the two writers.
struct DuelReport {
    Vector2 shooterPos, targetPos;
    std::string shooterName, targetName;
    int shots = 0;
    // One entry for each projectile update that lowered the target's health, so the size of this
    // list is the hit count.
    std::vector<float> damagePerHit;
    bool killed = false;
    float timeToKill = 0.0f;  // game seconds, when killed
    float elapsed = 0.0f;
    float shooterDamage = 0.0f;  // health the shooter lost (its own rocket blasts)
    // A negative value means there is no count to show, and the text report leaves the line out.
    int roundsLeft = 0;
    // Stays true once the shooter has had a target in any frame; the text report uses it to
    // explain a duel without a kill.
    bool everSeen = false;
};

// The last return serves "blaster" itself. The option check admits only the four known names, so
// no error result is needed.
ItemType KindOf(const std::string& name) {
    if (name == "shotgun")
        return ItemType::Shotgun;
    if (name == "rocket")
        return ItemType::Rocket;
    if (name == "railgun")
        return ItemType::RailGun;
    return ItemType::Blaster;
}

// Two walkable points `distance` apart along an axis with nothing within a tank's width
// of the line between them, the pair nearest the middle of the walkable ground.
std::optional<std::pair<Vector2, Vector2>> FindOpenGround(const World& world, float distance) {
    const ArenaMap* arena = world.Context().map;
    if (!arena)
        return std::nullopt;
    // The first pass averages the positions of all walkable nodes; the second pass measures
    // candidate pairs against that middle.
    Vector2 middle;
    int walkable = 0;
    for (const auto& node : arena->GetNodes()) {
        if (node->walkable) {
            middle += node->worldPosition.XY();
            ++walkable;
        }
    }
    // Without this return, a map with no walkable node would lead to a division by zero.
    if (walkable == 0)
        return std::nullopt;
    middle /= static_cast<float>(walkable);
    std::optional<std::pair<Vector2, Vector2>> best;
    float bestDistSq = std::numeric_limits<float>::max();
    // Only the positive directions are tried. With a distance of 4, a node at (1, 2) offers (5, 2)
    // and (1, 6) as the other end.
    constexpr Vector2 Axes[] = {{1, 0}, {0, 1}};
    for (const auto& node : arena->GetNodes()) {
        if (!node->walkable)
            continue;
        const Vector2 a = node->worldPosition.XY();
        for (Vector2 axis : Axes) {
            const Vector2 b = a + axis * distance;
            // The far point need not be a node's centre, so the node under it is looked up and
            // must exist and be walkable. The clearance test along the line then keeps walls out
            // of the way of both tanks and shots.
            const Node* end = arena->NodeFromWorldPoint(b, true);
            if (!end || !end->walkable ||
                world.Walls().IsPathObstructed(a, b, Config::BotRadius * 2.0f))
                continue;
            // Compares the midpoint of the pair: (1, 2) and (5, 2) count as (3, 2). Squared
            // distances order the same way as real ones, and the strict comparison keeps the first
            // pair found on a tie, so the choice follows node order.
            const float distSq = Vector2::DistanceSq((a + b) * 0.5f, middle);
            if (distSq < bestDistSq) {
                bestDistSq = distSq;
                best = std::make_pair(a, b);
            }
        }
    }
    return best;
}

// Updates every live projectile once, noting what each update cost the target, then lets
// the world retire the dead ones (an update of 0 s changes nothing in a live one).
void FlyProjectiles(World& world, const Tank& target, float dt, DuelReport& report) {
    // The loop walks its own copy of the pointers, so a change to the world's list during an
    // update cannot upset it.
    const std::vector<Projectile*> flying = world.Projectiles();
    for (Projectile* p : flying) {
        if (p->IsDead())
            continue;
        // Health is read around each single update, so damage is credited to one projectile: a
        // drop from 100 to 80 is noted as 20. Reading it once per frame would merge hits that land
        // together.
        const float before = target.Health();
        p->UpdateGame(dt);
        if (target.Health() < before)
            report.damagePerHit.push_back(before - target.Health());
    }
    world.UpdateProjectiles(0.0f);
}

// Runs until the target dies or the time limit is reached. Each frame moves the projectiles first,
// then refreshes sight and target choice, and fires last, so a shot uses this frame's senses and
// its projectile first moves in the next frame. Nothing here drives the target's decisions, which
// is why it stands still.
DuelReport Fight(World& world, Tank& shooter, Tank& target, const DuelArgs& args) {
    DuelReport report;
    report.shooterName = shooter.Name();
    report.targetName = target.Name();
    report.shooterPos = shooter.Pos();
    report.targetPos = target.Pos();
    WeaponSystem& weapons = shooter.GetWeaponSystem();
    // These two regulators hold seeing and target choice to the bot update times in Config; run
    // every frame, they would make the shooter react faster than those intervals allow.
    Regulator vision(Config::BotSensoryUpdateTime);
    Regulator targeting(Config::BotTargetingUpdateTime);
    const float dt = 1.0f / 60.0f;
    const float start = Clock::Main().Time();
    while (report.elapsed < args.maxTime && target.IsAlive()) {
        // The clock moves before anything else, so code that reads it during the frame sees the
        // new time.
        Clock::Main().Tick(dt);
        FlyProjectiles(world, target, dt, report);
        world.UpdateEffect(dt);
        vision.UpdateGame(dt);
        if (vision.IsReady())
            shooter.GetSensoryMemory().UpdateVision();
        targeting.UpdateGame(dt);
        if (targeting.IsReady())
            shooter.GetTargetingSystem().UpdateGame();
        report.everSeen = report.everSeen || shooter.GetTargetingSystem().IsTargetPresent();
        // Asked every frame, but counted only when a shot was really fired. This counts firings,
        // not projectiles, so a weapon that launches several at once can score more hits than
        // shots.
        if (weapons.TakeAimAndShoot())
            ++report.shots;
        world.UpdateTriggers(dt);
        // The context may have no dispatcher, in which case this step is skipped.
        if (Dispatcher* dispatcher = shooter.Context().dispatcher)
            dispatcher->Update();
        // Measured from the clock after the frame's work, so the killing frame is included and the
        // total can pass the limit by part of a frame.
        report.elapsed = Clock::Main().Time() - start;
    }
    report.killed = target.IsDead();
    // Set whatever the outcome, so a reader must check killed first, as both writers do.
    report.timeToKill = report.elapsed;
    report.shooterDamage = shooter.MaxHealth() - shooter.Health();
    report.roundsLeft = weapons.CurrentWeapon()->RoundsRemaining();
    return report;
}

// Without std::fixed the precision counts significant digits: 4.0 becomes "4" and 12.345 becomes
// "12.3".
std::string Shortest(float value) {
    std::ostringstream text;
    text << std::setprecision(3) << value;
    return text.str();
}

// Why the shooter can never hit the target where they stand, or empty when it may. Both
// stand still, so a target the shooter cannot see now it never sees; and a projectile hits
// a tank only when its flight passes the tank's centre, so a target whose centre lies
// beyond the flight (from the muzzle) is never hit.
std::string WhyNoHit(const Tank& shooter, const Tank& target, const DuelArgs& args) {
    const float apart = Vector2::Distance(shooter.Pos(), target.Pos());
    // A tank exactly at the view distance counts as unseen, hence the inclusive comparison.
    if (apart >= shooter.FOVDist()) {
        return "the shooter sees only tanks closer than " + Shortest(shooter.FOVDist()) +
               " units, so it never sees the target; pick a smaller distance";
    }
    const Weapon* weapon = shooter.GetWeaponSystem().CurrentWeapon();
    // Flight starts at the muzzle, not at the shooter's centre, so that offset is added to the
    // range. With a muzzle 0.5 out and a flight of 6, reach is 6.5: tanks 6.5 apart are refused,
    // 6.4 are accepted.
    const float muzzle = Vector2::Distance(Projectile::GetOrigin(shooter), shooter.Pos());
    const float reach = muzzle + weapon->MaxDist();
    if (apart >= reach) {
        return "the " + args.weapon + "'s shots fly " + Shortest(weapon->MaxDist()) +
               " units from the muzzle, so they hit only tanks whose centre is less than " +
               Shortest(reach) + " units away; pick a smaller distance";
    }
    return {};
}

nlohmann::ordered_json ToJson(const DuelArgs& args, const DuelReport& r) {
    nlohmann::ordered_json out;
    out["map"] = args.map;
    out["weapon"] = args.weapon;
    out["distance"] = args.distance;
    out["seed"] = args.seed;
    out["shooter"] = {{"name", r.shooterName}, {"position", {r.shooterPos.x, r.shooterPos.y}}};
    out["target"] = {{"name", r.targetName}, {"position", {r.targetPos.x, r.targetPos.y}}};
    out["shots"] = r.shots;
    out["hits"] = r.damagePerHit.size();
    out["damagePerHit"] = r.damagePerHit;
    float total = 0.0f;
    for (float d : r.damagePerHit)
        total += d;
    out["totalDamage"] = total;
    out["killed"] = r.killed;
    // The key is present in both outcomes, with null when the target survived, so a reader can
    // tell that from a real time.
    out["timeToKill"] = r.killed ? nlohmann::ordered_json(r.timeToKill) : nullptr;
    out["gameSeconds"] = r.elapsed;
    out["shooterDamage"] = r.shooterDamage;
    out["roundsLeft"] = r.roundsLeft;
    return out;
}

void PrintText(const DuelArgs& args, const DuelReport& r) {
    // The report is built in its own stream, which keeps the fixed two-decimal format from staying
    // set on std::cout.
    std::ostringstream out;
    out << std::fixed << std::setprecision(2);
    out << "Duel on map " << args.map << ": " << args.weapon << " at " << args.distance
        << " units\n";
    out << "  shooter " << r.shooterName << " at (" << r.shooterPos.x << ", " << r.shooterPos.y
        << "), target " << r.targetName << " at (" << r.targetPos.x << ", " << r.targetPos.y
        << ")\n";
    out << "shots          " << r.shots << "\n";
    out << "hits           " << r.damagePerHit.size() << "\n";
    out << "damage per hit";
    for (float d : r.damagePerHit)
        out << " " << d;
    // Explains a smaller last figure: a 20-point hit on a target with 10 health left is listed as
    // 10.
    if (r.killed && !r.damagePerHit.empty())
        out << "  (the killing hit takes only the health left)";
    out << "\n";
    if (r.killed)
        out << "time to kill   " << r.timeToKill << " s\n";
    else
        out << "time to kill   none: the target was alive after " << r.elapsed << " s"
            << (r.everSeen ? "" : " (the shooter never saw it: beyond its view distance)") << "\n";
    if (r.shooterDamage > 0.0f)
        out << "shooter lost   " << r.shooterDamage << " health to its own blasts\n";
    if (r.roundsLeft >= 0)
        out << "rounds left    " << r.roundsLeft << "\n";
    std::cout << out.str();
}

// Returns 0 for any completed duel, even one without a kill, 1 when the scene lacks two tanks, and
// 2 when the requested distance cannot work.
int RunDuel(const DuelArgs& args) {
    GameSetup setup;
    setup.mapIdx = args.map;
    // Survival with two tanks gives just the pair needed. Items, levels and limited view are off
    // so that they do not affect the measurement.
    setup.mode = GameMode::Survival;
    setup.totalPlayer = 2;
    setup.hasItems = false;
    setup.hasExp = false;
    setup.hasFOV = false;
    setup.canHitAlly = false;
    setup.wpType = WpType::Blaster;
    setup.difficulty = args.difficulty == "easy"   ? GameDifficulty::Easy
                       : args.difficulty == "hard" ? GameDifficulty::Hard
                                                   : GameDifficulty::Normal;
    setup.username = "Target";
    Random::Seed(args.seed);
    Config::ResetBotNames();
    Clock::Main().Reset();
    BattleOptions options;
    options.lockstepPaths = true;
    BattleScene scene(setup, options);
    World& world = scene.GetWorld();
    if (world.Entities().size() < 2) {
        std::cerr << "tanks-sim duel: map " << args.map << " gave no two tanks\n";
        return 1;
    }
    const auto ground = FindOpenGround(world, args.distance);
    if (!ground) {
        std::cerr << "tanks-sim duel: --distance: map " << args.map
                  << " has no open ground for two tanks " << args.distance << " units apart\n";
        return 2;
    }
    Tank& target = *world.Entities()[0];  // the player's tank, left idle
    Tank& shooter = *world.Entities()[1];
    shooter.SetPos(ground->first);
    target.SetPos(ground->second);
    // Headings come after both moves because each depends on both positions. A shooter at (1, 2)
    // and a target at (5, 2) get (1, 0) and (-1, 0).
    shooter.SetHeading((target.Pos() - shooter.Pos()).Normalized());
    target.SetHeading((shooter.Pos() - target.Pos()).Normalized());
    const ItemType kind = KindOf(args.weapon);
    // The setup already chose the blaster; any other weapon must be added before it can be
    // selected.
    if (kind != ItemType::Blaster) {
        shooter.GetWeaponSystem().AddWeapon(kind);
        shooter.GetWeaponSystem().ChangeWeapon(kind);
    }
    // Has to follow the placement and the weapon change, since it reads the actual distance and
    // the shooter's current weapon.
    if (const std::string why = WhyNoHit(shooter, target, args); !why.empty()) {
        std::cerr << "tanks-sim duel: --distance " << Shortest(args.distance) << ": " << why
                  << "\n";
        return 2;
    }
    const DuelReport report = Fight(world, shooter, target, args);
    if (args.json)
        std::cout << ToJson(args, report).dump(2) << "\n";
    else
        PrintText(args, report);
    return 0;
}

SimCommand duel{
    "duel", "Two tanks on open ground: one fires at the other until it dies", [](CLI::App& cmd) {
        // Shared between the parser, which fills the fields later, and the returned action, which
        // keeps them alive until it runs.
        auto args = std::make_shared<DuelArgs>();
        cmd.add_option("--map", args->map, "Map number")->check(Between(0, 7, true));
        cmd.add_option("--weapon", args->weapon,
                       "The shooter's weapon: blaster, shotgun, "
                       "rocket or railgun")
            ->check(OneOf({"blaster", "shotgun", "rocket", "railgun"}));
        cmd.add_option("--distance", args->distance,
                       "Distance between the tanks' centres [world units]")
            ->check(Between(0.5, 100));
        cmd.add_option("--difficulty", args->difficulty, "easy, normal or hard: the shooter's aim")
            ->check(OneOf({"easy", "normal", "hard"}));
        cmd.add_option("--seed", args->seed, "Seed of the random source")
            ->check(Between(0, 4294967295.0, true));
        cmd.add_option("--max-time", args->maxTime, "Game seconds before giving up")
            ->check(Between(1, 3600));
        cmd.add_flag("--json", args->json, "Print JSON");
        return [args] { return RunDuel(*args); };
    }};

}  // namespace
}  // namespace tanks::sim
