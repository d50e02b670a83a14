/*
 * Builds a weapon kind's fuzzy module from small tables and rates the weapon with it. A builder
 * adds the distance sets, then the ammo sets if the kind counts rounds, then the desirability
 * sets, and records each set by name in a local proxy map. The rule tables refer to sets by those
 * names, so the sets must be added before the rules that use them. A rating fuzzifies the clamped
 * distance and any rounds given, then defuzzifies the desirability.
 */
#include "arms/weapons/WeaponRules.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include "fuzzy/FuzzyKey.h"
#include "fuzzy/FuzzyModule.h"
#include "fuzzy/FzAND.h"
#include "fuzzy/FzFairly.h"
#include "fuzzy/FzSet.h"
#include "fuzzy/FzVery.h"

namespace tanks {
namespace {

enum class Shape { LeftShoulder, Triangle, RightShoulder };
enum class Hedge { None, Very, Fairly };

// One set: its name, shape and bounds (min, peak, max).
struct SetRow {
    // Also the key in the proxy map. It is a view, so its text must outlive the build.
    std::string_view name;
    Shape shape;
    float minBound, peak, maxBound;
};

// IF dist AND [hedge] ammo THEN [hedge] out; an empty ammo name means the distance alone.
struct RuleRow {
    std::string_view dist;
    Hedge ammoHedge;
    std::string_view ammo;
    Hedge outHedge;
    std::string_view out;
};

using K = FuzzyKey;
using Proxies = std::map<std::string_view, FzSet>;

void AddSets(FuzzyModule& module, std::string_view varName, std::initializer_list<SetRow> rows,
             Proxies& proxies) {
    // The input and output variables of a module share one proxy map, so set names must differ
    // across them: emplace would keep the first set of a repeated name.
    FuzzyVariable& var = module.CreateFLV(varName);
    for (const SetRow& r : rows) {
        switch (r.shape) {
            case Shape::LeftShoulder:
                proxies.emplace(r.name,
                                var.AddLeftShoulderSet(r.name, r.minBound, r.peak, r.maxBound));
                break;
            case Shape::Triangle:
                proxies.emplace(r.name,
                                var.AddTriangularSet(r.name, r.minBound, r.peak, r.maxBound));
                break;
            case Shape::RightShoulder:
                proxies.emplace(r.name,
                                var.AddRightShoulderSet(r.name, r.minBound, r.peak, r.maxBound));
                break;
        }
    }
}

// Calls use(term) with the set's proxy, or with VERY / FAIRLY of it.
template <class Use>
void WithHedge(const FzSet& set, Hedge hedge, Use use) {
    // The hedged terms are temporaries of different types that live only until use returns, which
    // is why the caller passes in its work instead of receiving a term.
    switch (hedge) {
        case Hedge::None:
            use(set);
            break;
        case Hedge::Very:
            use(FzVery(set));
            break;
        case Hedge::Fairly:
            use(FzFairly(set));
            break;
    }
}

void AddRules(FuzzyModule& module, std::initializer_list<RuleRow> rows, const Proxies& proxies) {
    for (const RuleRow& r : rows) {
        // The conclusion is resolved first, then the condition inside it. A name that was never
        // added makes at() throw std::out_of_range.
        WithHedge(proxies.at(r.out), r.outHedge, [&](const FuzzyTerm& consequence) {
            // On this path the row's ammoHedge is ignored.
            if (r.ammo.empty()) {
                module.AddRule(proxies.at(r.dist), consequence);
                return;
            }
            WithHedge(proxies.at(r.ammo), r.ammoHedge, [&](const FuzzyTerm& ammo) {
                module.AddRule(FzAND(proxies.at(r.dist), ammo), consequence);
            });
        });
    }
}

constexpr auto L = Shape::LeftShoulder;
constexpr auto T = Shape::Triangle;
constexpr auto R = Shape::RightShoulder;
constexpr auto N = Hedge::None;
constexpr auto V = Hedge::Very;
constexpr auto F = Hedge::Fairly;

// TargetClose (0, near, mid), TargetMedium (near, mid, 20), TargetFar (mid, 20, farMax).
void AddDistanceSets(FuzzyModule& module, float near, float mid, float farMax, Proxies& p) {
    // Neighbouring sets overlap: with near 2 and mid 10, a distance of 6 lies within both
    // TargetClose (0 to 10) and TargetMedium (2 to 20). Since 20 is fixed, mid has to stay below
    // it.
    AddSets(module, K::DistToTarget,
            {{K::TargetClose, L, 0, near, mid},
             {K::TargetMedium, T, near, mid, 20},
             {K::TargetFar, R, mid, 20, farMax}},
            p);
}

// AmmoLow (0, 0, okay), AmmoOkay (0, okay, loads), AmmoLoads (okay, loads, 100).
void AddAmmoSets(FuzzyModule& module, float okay, float loads, Proxies& p) {
    // AmmoLow has its minimum and peak both at 0, so it only falls from there. With okay 10 and
    // loads 20, 8 rounds lie within both AmmoLow and AmmoOkay.
    AddSets(module, K::AmmoStatus,
            {{K::AmmoLow, T, 0, 0, okay},
             {K::AmmoOkay, T, 0, okay, loads},
             {K::AmmoLoads, R, okay, loads, 100}},
            p);
}

// Undesirable (0, 25, 50), Desirable (25, 50, 75), VeryDesirable (50, 75, veryMax).
void AddDesirabilitySets(FuzzyModule& module, float veryMax, Proxies& p) {
    AddSets(module, K::Desirability,
            {{K::Undesirable, L, 0, 25, 50},
             {K::Desirable, T, 25, 50, 75},
             {K::VeryDesirable, R, 50, 75, veryMax}},
            p);
}

// The conclusion of one rule of a distance-and-rounds grid.
struct Outcome {
    Hedge outHedge;
    std::string_view out;
    // Last and with a default, so that a table row can leave it out; only the final rail gun row
    // sets it.
    Hedge ammoHedge = Hedge::None;
};

// The nine rules TargetClose, TargetMedium, TargetFar each AND AmmoLoads, AmmoOkay,
// AmmoLow, in that order, with their conclusions.
void AddGridRules(FuzzyModule& module, const std::array<Outcome, 9>& outcomes, const Proxies& p) {
    constexpr std::array<std::string_view, 3> dists = {K::TargetClose, K::TargetMedium,
                                                       K::TargetFar};
    constexpr std::array<std::string_view, 3> ammos = {K::AmmoLoads, K::AmmoOkay, K::AmmoLow};
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const Outcome& o = outcomes[i];
        // The index splits into a distance row and an ammo column: i = 5 gives 5 / 3 = 1,
        // TargetMedium, and 5 % 3 = 2, AmmoLow. Reordering a table or either name list therefore
        // changes the rules' meaning.
        AddRules(module, {{dists[i / 3], o.ammoHedge, ammos[i % 3], o.outHedge, o.out}}, p);
    }
}

}  // namespace

void WeaponRules::Build(ItemType kind, FuzzyModule& module) {
    switch (kind) {
        case ItemType::Blaster:
            BuildBlaster(module);
            break;
        case ItemType::Shotgun:
            BuildShotGun(module);
            break;
        case ItemType::Rocket:
            BuildRocketLauncher(module);
            break;
        case ItemType::RailGun:
            BuildRailGun(module);
            break;
        default:
            break;
    }
}

void WeaponRules::BuildBlaster(FuzzyModule& module) {
    Proxies p;
    AddDistanceSets(module, 2, 10, 300, p);
    // There is no VeryDesirable set here and no AmmoStatus variable, so the rules below must not
    // name them and a rating must come without rounds.
    AddSets(module, K::Desirability,
            {{K::Undesirable, L, 0, 25, 50}, {K::Desirable, T, 25, 50, 75}}, p);
    AddRules(module,
             {{K::TargetClose, N, {}, N, K::Desirable},
              {K::TargetMedium, N, {}, V, K::Undesirable},
              {K::TargetFar, N, {}, V, K::Undesirable}},
             p);
}

void WeaponRules::BuildShotGun(FuzzyModule& module) {
    Proxies p;
    AddDistanceSets(module, 1, 7.5f, 300, p);
    AddAmmoSets(module, 20, 40, p);
    AddDesirabilitySets(module, 100, p);
    // Read three entries per distance. Close range is VeryDesirable whatever the rounds, medium
    // range is Desirable only with AmmoLoads, and far range is Undesirable throughout.
    AddGridRules(module,
                 {{{N, K::VeryDesirable},
                   {N, K::VeryDesirable},
                   {N, K::VeryDesirable},
                   {N, K::Desirable},
                   {N, K::Undesirable},
                   {N, K::Undesirable},
                   {N, K::Undesirable},
                   {N, K::Undesirable},
                   {N, K::Undesirable}}},
                 p);
}

void WeaponRules::BuildRocketLauncher(FuzzyModule& module) {
    Proxies p;
    AddDistanceSets(module, 2, 10, 100, p);
    AddAmmoSets(module, 10, 20, p);
    AddDesirabilitySets(module, 300, p);
    // Close range is Undesirable even with many rounds. Medium range is the best, dropping to
    // Desirable on AmmoLow, and far range is Desirable only with AmmoLoads.
    AddGridRules(module,
                 {{{N, K::Undesirable},
                   {N, K::Undesirable},
                   {N, K::Undesirable},
                   {N, K::VeryDesirable},
                   {N, K::VeryDesirable},
                   {N, K::Desirable},
                   {N, K::Desirable},
                   {N, K::Undesirable},
                   {N, K::Undesirable}}},
                 p);
}

// Unlike the other kinds, this one favours far targets: there each conclusion is VeryDesirable,
// hedged with VERY unless rounds are low.
void WeaponRules::BuildRailGun(FuzzyModule& module) {
    Proxies p;
    AddDistanceSets(module, 2, 10, 100, p);
    AddAmmoSets(module, 12, 20, p);
    AddDesirabilitySets(module, 300, p);
    // The last rule reads TargetFar AND FAIRLY AmmoLow.
    AddGridRules(module,
                 {{{F, K::Desirable},
                   {F, K::Desirable},
                   {N, K::Undesirable},
                   {N, K::VeryDesirable},
                   {N, K::Desirable},
                   {N, K::Desirable},
                   {V, K::VeryDesirable},
                   {V, K::VeryDesirable},
                   {N, K::VeryDesirable, F}}},
                 p);
}

float WeaponRules::ClampDistance(const FuzzyModule& module, float distToTarget) {
    const FuzzyVariable& dist = module.Variable(FuzzyKey::DistToTarget);
    // A distance of 450 becomes 100 for the rocket launcher and 300 for the blaster. The range
    // comes from the module, so its distance sets must already be there.
    return std::clamp(distToTarget, dist.MinRange(), dist.MaxRange());
}

float WeaponRules::Rate(FuzzyModule& module, float distToTarget, std::optional<int> rounds) {
    module.Fuzzify(FuzzyKey::DistToTarget, ClampDistance(module, distToTarget));
    // Rounds are not clamped as the distance is, so the count must lie within the AmmoStatus
    // range, whose sets run from 0 to 100.
    if (rounds)
        module.Fuzzify(FuzzyKey::AmmoStatus, static_cast<float>(*rounds));
    // Comes last, as it draws on the inputs fuzzified above.
    return module.Defuzzify(FuzzyKey::Desirability, DefuzzifyMethod::MaxAv);
}

}  // namespace tanks
