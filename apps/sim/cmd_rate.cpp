// tanks-sim rate: a weapon's fuzzy desirability at a distance (and rounds), the degree of
// every fuzzy set after the rating, and which weapon a bot carrying a given set of weapons
// would pick at that distance.
#include <cmath>
#include <iomanip>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Command.h"
#include "arms/weapons/WeaponRules.h"
#include "fuzzy/FuzzyKey.h"
#include "fuzzy/FuzzyModule.h"
#include "fuzzy/FuzzyVariable.h"
#include "vocabulary/Config.h"

namespace tanks::sim {
namespace {

// One weapon this command can rate. A negative defaultRounds marks it as uncounted, which switches
// off --rounds, the ammo argument of the rating and the ammo degrees in the report.
struct Kind {
    std::string_view name;
    ItemType type;
    int defaultRounds;  // -1: unlimited
    int maxRounds;
};

// The order is that in which a bot's inventory is visited, and it decides ties in RunRate.
// Elsewhere a weapon is identified by its address in this table, so pass references or pointers to
// these rows and not copies.
constexpr Kind Kinds[] = {
    {"blaster", ItemType::Blaster, Config::BlasterDefaultRound, Config::BlasterMaxRound},
    {"shotgun", ItemType::Shotgun, Config::ShotGunDefaultRound, Config::ShotGunMaxRound},
    {"rocket", ItemType::Rocket, Config::RocketLauncherDefaultRound,
     Config::RocketLauncherMaxRound},
    {"railgun", ItemType::RailGun, Config::RailGunDefaultRound, Config::RailGunMaxRound}};

// Distance, rounds and weapon names are kept as typed and parsed in RunRate, so that a refusal can
// quote the text. The optional fields tell an option that was left out from one given with an
// empty or zero value.
struct RateOptions {
    std::string weapon;
    std::string dist;
    std::optional<std::string> rounds;
    std::optional<std::string> carry;
    bool json = false;
};

// Marks a mistake in the user's input. RunRate turns it into exit code 2, whereas other exceptions
// pass on to main, which returns 1.
class BadArgument : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Matches without regard to case, so "RailGun" finds railgun. The option name only serves the
// error message, as both --weapon and --carry come through here.
const Kind& KindNamed(const std::string& option, std::string_view name) {
    for (const Kind& k : Kinds)
        if (SameWord(k.name, name))
            return k;
    throw BadArgument(option + ": unknown weapon '" + std::string(name) +
                      "' (expected blaster, shotgun, rocket or railgun)");
}

// Accepts the text only if stof consumed the whole of it: "12abc" stops after 2 of 5 characters
// and is refused. The finite check is needed because stof also reads "inf" and "nan".
float ParseDistance(const std::string& text) {
    std::size_t used = 0;
    float value = 0.0f;
    try {
        value = std::stof(text, &used);
    } catch (const std::exception&) {
        // Text without a number and a number out of range both make stof throw; a count of 0 sends
        // them to the same refusal as other bad text.
        used = 0;
    }
    if (used == 0 || used != text.size() || !std::isfinite(value) || value < 0.0f)
        throw BadArgument("--dist: expected a distance of 0 or more, got '" + text + "'");
    return value;
}

// The weapon is checked before the text, so an uncounted weapon refuses any --rounds value. Zero
// is allowed and leads to the out-of-rounds rating; "2.5" fails because stoi stops at the point
// after 1 of 3 characters.
int ParseRounds(const std::string& text, const Kind& kind) {
    if (kind.defaultRounds < 0)
        throw BadArgument("--rounds: the " + std::string(kind.name) + " has unlimited rounds");
    std::size_t used = 0;
    int value = -1;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size() || value < 0 || value > kind.maxRounds)
        throw BadArgument("--rounds: expected a whole number from 0 to " +
                          std::to_string(kind.maxRounds) + ", got '" + text + "'");
    return value;
}

// Splits at commas and returns pointers into Kinds in the order typed. Since duplicates are found
// by address, "Shotgun,shotgun" is refused too.
std::vector<const Kind*> ParseCarry(const std::string& text) {
    std::vector<const Kind*> carried;
    std::stringstream in(text);
    std::string name;
    while (std::getline(in, name, ',')) {
        if (name.empty())
            throw BadArgument("--carry: an empty weapon name in '" + text + "'");
        const Kind& k = KindNamed("--carry", name);
        for (const Kind* c : carried)
            if (c == &k)
                throw BadArgument("--carry: '" + name + "' is listed twice");
        carried.push_back(&k);
    }
    // getline yields no last empty piece for "shotgun,", so a trailing comma has to be looked for
    // here. Testing for an empty list first also keeps back() from being called on an empty text.
    if (carried.empty() || text.back() == ',')
        throw BadArgument("--carry: expected weapons separated by commas, got '" + text + "'");
    return carried;
}

// Rates like a weapon does: a counted weapon out of rounds rates 0 without its module.
float RateKind(const Kind& kind, float dist, int rounds, FuzzyModule& module) {
    // RunRate tests the same condition to decide whether to report degrees, so the two must change
    // together.
    if (kind.defaultRounds >= 0 && rounds == 0)
        return 0.0f;
    // Stays empty for an uncounted weapon, so that its negative marker is never passed on as a
    // number of rounds.
    std::optional<int> counted;
    if (kind.defaultRounds >= 0)
        counted = rounds;
    return WeaponRules::Rate(module, dist, counted);
}

// Degrees of every set after a rating, variable by variable in their order.
nlohmann::ordered_json Degrees(const FuzzyModule& module, bool hasAmmo, bool hasVeryDesirable) {
    using K = FuzzyKey;
    // Each entry pairs a fuzzy variable with the sets to read from it. The two flags keep the ammo
    // variable and the VeryDesirable set out of the lookup for weapons reported without them.
    struct Var {
        std::string_view name;
        std::vector<std::string_view> sets;
    };
    std::vector<Var> vars = {{K::DistToTarget, {K::TargetClose, K::TargetMedium, K::TargetFar}}};
    if (hasAmmo)
        vars.push_back({K::AmmoStatus, {K::AmmoLow, K::AmmoOkay, K::AmmoLoads}});
    Var out{K::Desirability, {K::Undesirable, K::Desirable}};
    if (hasVeryDesirable)
        out.sets.push_back(K::VeryDesirable);
    vars.push_back(out);
    // An ordered object keeps insertion order, so the output follows the list above instead of
    // being sorted by key.
    nlohmann::ordered_json degrees = nlohmann::ordered_json::object();
    for (const Var& v : vars) {
        nlohmann::ordered_json sets = nlohmann::ordered_json::object();
        for (std::string_view set : v.sets)
            sets[std::string(set)] = module.Variable(v.name).Set(set).DOM();
        // These degrees are what the last rating left in the module, so this has to run after
        // RateKind on the same module.
        degrees[std::string(v.name)] = sets;
    }
    return degrees;
}

// Prints from the same report object that --json dumps, so both forms show the same figures. The
// degrees and the choice are optional and tested for; the other keys must be present, because
// operator[] on a const object does not add a missing one.
void PrintText(const nlohmann::ordered_json& report) {
    std::cout << std::setprecision(6);
    std::cout << "weapon        " << report["weapon"].get<std::string>() << "\n";
    std::cout << "distance      " << report["distance"].get<float>();
    // The two differ when ClampDistance moved the distance into the range of the rules, and the
    // reader should know that the rating belongs to the clamped value.
    if (report["ratedDistance"] != report["distance"])
        std::cout << " (rated at " << report["ratedDistance"].get<float>()
                  << ", the end of the distance range)";
    std::cout << "\n";
    const int rounds = report["rounds"].get<int>();
    std::cout << "rounds        "
              << (rounds < 0 ? std::string(Config::InfiniteSymbol) : std::to_string(rounds))
              << "\n";
    std::cout << "desirability  " << report["desirability"].get<float>();
    if (!report.contains("degrees")) {
        std::cout << " (out of rounds: rated 0 without the fuzzy module)\n";
    } else {
        std::cout << "\n";
    }
    // value() returns a new object, and items() only refers to the object it is called on, so the
    // result needs a name to outlive the loop.
    const nlohmann::ordered_json degrees =
        report.value("degrees", nlohmann::ordered_json::object());
    for (const auto& [var, sets] : degrees.items()) {
        std::cout << var << ":";
        for (const auto& [set, dom] : sets.items())
            std::cout << "  " << set << " " << dom.get<float>();
        std::cout << "\n";
    }
    if (report.contains("choice")) {
        std::cout << "carrying";
        for (const auto& [name, rating] : report["ratings"].items())
            std::cout << "  " << name << " " << rating.get<float>();
        std::cout << "\nchoice        " << report["choice"].get<std::string>() << "\n";
    }
}

// Parses the options, rates the weapon, builds the report and prints it last, so a bad argument
// leaves standard output empty. Returns 0, or 2 for a bad argument.
int RunRate(const RateOptions& o) {
    try {
        const Kind& kind = KindNamed("--weapon", o.weapon);
        const float dist = ParseDistance(o.dist);
        const int rounds = o.rounds ? ParseRounds(*o.rounds, kind) : kind.defaultRounds;
        const std::vector<const Kind*> carried =
            o.carry ? ParseCarry(*o.carry) : std::vector<const Kind*>{};

        // The order is fixed: Build fills the module with the weapon's rules, RateKind rates with
        // it, and only then can the degrees be read.
        FuzzyModule module;
        WeaponRules::Build(kind.type, module);
        const float desirability = RateKind(kind, dist, rounds, module);

        nlohmann::ordered_json report;
        report["weapon"] = kind.name;
        report["distance"] = dist;
        report["ratedDistance"] = WeaponRules::ClampDistance(module, dist);
        report["rounds"] = rounds;
        report["desirability"] = desirability;
        const bool outOfRounds = kind.defaultRounds >= 0 && rounds == 0;
        if (!outOfRounds)  // no rating ran: the degrees would be meaningless
            report["degrees"] =
                Degrees(module, kind.defaultRounds >= 0, kind.type != ItemType::Blaster);

        if (!carried.empty()) {
            // The bot's choice: the inventory is visited Blaster, Shotgun, Rocket, RailGun and
            // a weapon must rate strictly higher to replace the one chosen before.
            nlohmann::ordered_json ratings = nlohmann::ordered_json::object();
            const Kind* choice = nullptr;
            // This is the lowest finite float, so the first carried weapon is taken even when it
            // rates 0. After that a tie changes nothing: with shotgun and rocket both at 50, the
            // shotgun stays.
            float best = -3.4028235e38f;
            // Walking the table instead of the --carry list makes the choice independent of the
            // order typed: "rocket,shotgun" and "shotgun,rocket" give the same answer.
            for (const Kind& k : Kinds) {
                bool carriedKind = false;
                for (const Kind* c : carried)
                    carriedKind = carriedKind || c == &k;
                if (!carriedKind)
                    continue;
                // A new module for each weapon keeps the rules and degrees of one out of the
                // rating of the next, and leaves the module behind the report's degrees alone.
                FuzzyModule other;
                WeaponRules::Build(k.type, other);
                // --rounds applies only to the weapon named by --weapon; the others are rated with
                // their starting rounds. With --weapon rocket --rounds 2 --carry shotgun,rocket,
                // the rocket has 2 rounds and the shotgun its default.
                const float d = RateKind(k, dist, &k == &kind ? rounds : k.defaultRounds, other);
                ratings[std::string(k.name)] = d;
                if (d > best) {
                    best = d;
                    choice = &k;
                }
            }
            report["ratings"] = ratings;
            report["choice"] = choice->name;
        }
        if (o.json)
            std::cout << report.dump(2) << "\n";
        else
            PrintText(report);
        return 0;
    } catch (const BadArgument& e) {
        std::cerr << "tanks-sim rate: " << e.what() << "\n";
        return 2;
    }
}

SimCommand rate{
    "rate", "Rate a weapon's fuzzy desirability at a distance", [](CLI::App& cmd) {
        // Parsing happens after this lambda has returned and writes into these fields by
        // reference, so the options are shared with the runner, which keeps them alive.
        auto o = std::make_shared<RateOptions>();
        cmd.add_option("--weapon", o->weapon,
                       "The weapon rated: blaster, shotgun, rocket or railgun")
            ->required();
        cmd.add_option("--dist", o->dist, "Distance to the target [world units]")->required();
        cmd.add_option("--rounds", o->rounds,
                       "Rounds left (default: the weapon's starting rounds)");
        cmd.add_option("--carry", o->carry,
                       "Weapons a bot carries, e.g. shotgun,rocket: which it picks (default: "
                       "none, no choice is shown)");
        cmd.add_flag("--json", o->json, "Print JSON");
        return [o] { return RunRate(*o); };
    }};

}  // namespace
}  // namespace tanks::sim
