/*
 * Writes a battle's events to a stream as JSON, one object per event. Each event method calls
 * Begin, which starts the shared line with the event name, match number and time, adds its own
 * fields, and hands the line to the stream with Write. Since there is one line and one scratch
 * string, an event must be written before the next begins, and calls must not overlap.
 * MatchStarted has to come first: it sets the world and the start time that later events read.
 */
#include "scene/EventLog.h"

#include <limits>

#include "agent/Tank.h"
#include "arms/triggers/Trigger.h"
#include "arms/triggers/TriggerSystem.h"
#include "brain/GoalThink.h"
#include "brain/SensoryMemory.h"
#include "brain/TargetingSystem.h"
#include "core/World.h"
#include "platform/Clock.h"

namespace tanks {
namespace {

const char* TeamName(Team team) {
    return team == Team::Blue ? "Blue" : "Red";
}

const char* DifficultyName(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::Easy:
            return "easy";
        case GameDifficulty::Hard:
            return "hard";
        case GameDifficulty::Normal:
            break;
    }
    return "normal";
}

// A weapon kind by name, "Unknown" for none.
std::string_view KindName(ItemType kind) {
    const std::string_view name = ItemKindName(kind);
    return name.empty() ? std::string_view("Unknown") : name;
}

// A GoalType value by name, "None" for -1.
std::string_view GoalName(int type) {
    // Any negative value reads as None, and the test comes before the cast, so GoalTypeName is not
    // handed one.
    return type < 0 ? std::string_view("None") : GoalTypeName(static_cast<GoalType>(type));
}

// The front-most goal of each level of the bot's goal stack below its brain, top first.
template <class Visit>
void ForEachFrontGoal(const Tank& tank, Visit&& visit) {
    // Walks down by asking each composite goal for its own front-most goal. The walk ends at a
    // goal that is not composite, where the cast gives null, or at a composite with no front goal.
    const Goal* goal = tank.GetBrain().FrontMost();
    while (goal != nullptr) {
        visit(*goal);
        const auto* composite = dynamic_cast<const GoalComposite*>(goal);
        goal = composite != nullptr ? composite->FrontMost() : nullptr;
    }
}

}  // namespace

// The stream is kept by reference and must outlive the log.
EventLog::EventLog(std::ostream& stream, std::optional<std::uint32_t> seriesSeed)
    : out(stream), seed(seriesSeed) {}

JsonLine& EventLog::Begin(std::string_view event) {
    // Times count from the start of the match: one begun at 12.5 s logs an event at 15.0 s as t
    // 2.5.
    const float now = Clock::Main().Time() - matchBegan;
    return line.Begin().Field("event", event).Field("match", match).Field("t", now);
}

void EventLog::Write() {
    line.End();
    out << line.Text();
}

void EventLog::MatchStarted(const World& battle) {
    world = &battle;
    match += 1;
    matchBegan = Clock::Main().Time();
    // Zero makes the first FrameDone of the match take a sample at once, whatever the previous
    // match left here.
    nextSample = 0.0f;
    const GameSetup& setup = battle.Settings();
    Begin("match_start")
        .Field("map", setup.mapIdx)
        .Field("mode", setup.mode == GameMode::TwoSides ? "twosides" : "survival")
        .Field("difficulty", DifficultyName(setup.difficulty));
    if (seed)
        line.Raw("seed", std::to_string(*seed));
    else
        line.Null("seed");
    line.Raw("tanks", TankList());
    Write();
}

std::string EventLog::TankList() const {
    std::string list = "[";
    for (const Tank* tank : world->Tanks()) {
        if (list.size() > 1)
            list += ',';
        // A separate JsonLine is needed because the shared one is already half built for
        // match_start. Its End is not called, so the closing brace is added by hand below.
        JsonLine entry;
        const bool player = tank == world->UserEntity();
        entry.Begin()
            .Field("name", tank->Name())
            .Field("team", TeamName(tank->Team()))
            .Field("player", player)
            .Field("bot", !player || world->UserDrivenByBot())
            .Field("maxHealth", tank->MaxHealth());
        list += entry.Text();
        list += '}';
    }
    list += ']';
    return list;
}

void EventLog::MatchEnded() {
    Begin("match_end");
    const std::string winner = Winner();
    if (winner.empty())
        line.Null("winner");
    else
        line.Field("winner", winner);
    Write();
}

std::string EventLog::Winner() const {
    // Between two sides only Blue's count decides: zero gives Red, also when both sides are wiped
    // out. Otherwise the first living tank in list order wins, and an empty name, logged as null,
    // means nobody is left.
    if (world->Mode() == GameMode::TwoSides)
        return world->BlueTeamAlive() == 0 ? "Red" : "Blue";
    for (const Tank* tank : world->Tanks()) {
        if (tank->IsAlive())
            return tank->Name();
    }
    return {};
}

void EventLog::FrameDone() {
    if (world == nullptr || Clock::Main().Time() - matchBegan < nextSample)
        return;
    // Adding to the due time, not to the current time, keeps samples on a fixed grid: with a 0.5 s
    // interval, a sample due at 0.5 but taken at 0.52 sets the next to 1.0, not 1.02. After a long
    // frame, missed samples are caught up one per call.
    nextSample += SampleInterval;
    for (const Tank* tank : world->Tanks()) {
        if (tank->IsAlive())
            Sample(*tank);
    }
}

void EventLog::Sample(const Tank& tank) {
    Begin("sample")
        .Field("tank", tank.Name())
        .Field("pos", tank.Pos())
        .Field("health", tank.Health())
        .Field("maxHealth", tank.MaxHealth());
    scratch.clear();
    ForEachFrontGoal(tank, [this](const Goal& goal) {
        if (!scratch.empty())
            scratch += " > ";
        scratch += GoalTypeName(goal.GetGoalType());
    });
    const Goal* top = tank.GetBrain().FrontMost();
    line.Field("goal", top != nullptr ? GoalTypeName(top->GetGoalType()) : "None")
        .Field("goals", scratch)
        .Field("arbitrating", tank.GetBrain().IsArbitrating());
    if (const std::optional<float> health = NearestHealth(tank))
        line.Field("nearestHealth", *health);
    else
        line.Null("nearestHealth");
    Write();
}

std::optional<float> EventLog::NearestHealth(const Tank& tank) const {
    const TriggerSystem* triggers = world->GetTriggerSystem();
    if (triggers == nullptr)
        return std::nullopt;
    // The largest float marks that nothing was found, so having no active health item gives no
    // value instead of a huge distance. Distances are straight lines, not path lengths.
    float best = std::numeric_limits<float>::max();
    for (const Trigger* item : triggers->Triggers()) {
        if (item->Kind() == TriggerKind::HealthGiver && item->IsActive())
            best = std::min(best, Vector2::Distance(item->Pos(), tank.Pos()));
    }
    if (best == std::numeric_limits<float>::max())
        return std::nullopt;
    return best;
}

void EventLog::Shot(const Tank& shooter, ItemType weapon, Vector2 aim) {
    Begin("shot")
        .Field("shooter", shooter.Name())
        .Field("weapon", ItemKindName(weapon))
        .Field("pos", shooter.Pos())
        .Field("aim", aim);
    const Tank* target = shooter.GetTargetingSystem().GetTarget();
    // A dead target counts as none. Both branches write the same four keys, so a reader finds them
    // in every shot line.
    if (target != nullptr && target->IsAlive()) {
        line.Field("target", target->Name())
            .Field("distance", Vector2::Distance(shooter.Pos(), target->Pos()))
            .Field("inView", shooter.GetSensoryMemory().IsOpponentWithinFOV(target))
            .Field("inSight", shooter.HasLOSto(target->Pos()));
    } else {
        line.Null("target").Null("distance").Field("inView", false).Field("inSight", false);
    }
    Write();
}

void EventLog::Hit(const Tank* shooter, const Tank& victim, ItemType kind, float loss) {
    Begin("hit");
    if (shooter != nullptr)
        line.Field("shooter", shooter->Name());
    else
        line.Null("shooter");
    // A tank hitting itself is not a team-mate hit: it gives teamMate false and self true.
    // Survival hits are never team-mate hits, and a hit without a shooter sets both to false. The
    // world is tested because a hit may come before a match has set it.
    const bool teamMate = shooter != nullptr && shooter != &victim && world != nullptr &&
                          world->Mode() == GameMode::TwoSides && shooter->Team() == victim.Team();
    line.Field("victim", victim.Name())
        .Field("kind", KindName(kind))
        .Field("damage", loss)
        .Field("teamMate", teamMate)
        .Field("self", shooter == &victim);
    Write();
}

void EventLog::ItemPicked(const Tank& tank, ItemType kind, float healthBefore) {
    Begin("pickup")
        .Field("tank", tank.Name())
        .Field("kind", ItemKindName(kind))
        .Field("healthBefore", healthBefore)
        .Field("maxHealth", tank.MaxHealth());
    Write();
}

void EventLog::Died(const Tank& victim, const Tank* killer, ItemType weapon) {
    Begin("death").Field("victim", victim.Name());
    if (killer != nullptr)
        line.Field("killer", killer->Name());
    else
        line.Null("killer");
    line.Field("weapon", KindName(weapon)).Field("pos", victim.Pos());
    Write();
}

void EventLog::GoalChanged(const Tank& bot, int previous, int chosen,
                           std::span<const StrategyScore> scores) {
    // Builds a JSON object by hand, goal names as keys and scores as values, and embeds it with
    // Raw so it is not quoted as text. A length above 1 means an entry already follows the brace,
    // so a comma is due; no scores give {}.
    scratch = "{";
    for (const StrategyScore& score : scores) {
        if (scratch.size() > 1)
            scratch += ',';
        JsonLine::AppendString(scratch, GoalName(score.goalType));
        scratch += ':';
        JsonLine::AppendNumber(scratch, score.score);
    }
    scratch += '}';
    Begin("goal")
        .Field("tank", bot.Name())
        .Field("previous", GoalName(previous))
        .Field("goal", GoalName(chosen))
        .Raw("scores", scratch);
    Write();
}

}  // namespace tanks
