/*
 * Turns one table of sets and rules per weapon into two engines that can be asked for the same
 * rating. The functions ending in Rules fill a RuleSetSpec, BuildOurs and BuildFuzzylite each read
 * it, and RateOurs and RateFuzzylite feed in a distance and, where the weapon uses ammo, a number
 * of rounds. Rules refer to sets by name only, so a name used in a rule must also appear among the
 * sets of the same spec. The order of the sets matters too: distance comes before ammo, because
 * the fuzzylite inputs are later addressed by index.
 */
#pragma once
// The four weapons' desirability rule sets written once as data, with two builders: one
// for our fuzzy module and one for a fuzzylite engine that gives the same ratings.
//
// fuzzylite's weighted average sums every rule's conclusion separately, while our average
// of maxima keeps per output set the largest degree any rule gave it. So the fuzzylite
// engine gets one rule per output term: the antecedents of the rules that conclude it
// joined by "or" (maximum), "and" as minimum, the output terms as constants at the
// representative values, and a consequent hedge moved onto the antecedent's terms (VERY
// of a minimum is the minimum of the VERYs, FAIRLY likewise, both being increasing on
// [0, 1]). Shared by the comparison test and the benchmark.
#include <fl/Headers.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzzy/FuzzyKey.h"
#include "fuzzy/FuzzyModule.h"
#include "fuzzy/FzAND.h"
#include "fuzzy/FzFairly.h"
#include "fuzzy/FzVery.h"

namespace tanks::fuzzytest {

enum class SetShape { LeftShoulder, Triangle, RightShoulder };
// Very squares a degree and Fairly takes its square root, so on [0, 1] the first lowers it and the
// second raises it.
enum class Hedge { None, Very, Fairly };

// The three numbers are absolute positions on the variable's axis, not offsets from the peak. The
// names are views, so the text behind them must outlive the spec.
struct SetSpec {
    std::string_view variable;
    std::string_view name;
    SetShape shape;
    float minBound, peak, maxBound;
};

// Names a set without its variable; VariableOf finds the variable when an engine is built.
struct TermSpec {
    std::string_view set;
    Hedge hedge = Hedge::None;
};

// IF every term of ifAll (joined by AND) THEN then.
struct RuleSpec {
    // Holds one term or two, the sizes that BuildOurs handles.
    std::vector<TermSpec> ifAll;
    // Must name a set of Desirability, since both builders look for conclusions only there.
    TermSpec then;
};

struct RuleSetSpec {
    std::string_view weapon;
    // When false, the rating functions ignore the rounds and the spec needs no AmmoStatus sets.
    bool usesAmmo;
    // Sets of one variable must be adjacent. BuildOurs calls CreateFLV at each change of variable,
    // and creating a name a second time replaces the earlier variable along with its sets.
    std::vector<SetSpec> sets;  // in the order they are added, variables in order
    std::vector<RuleSpec> rules;
};

using K = FuzzyKey;

// The upper bound matters although no degree is read from these sets by value: it moves the
// representative value of VeryDesirable, the middle of its plateau. A bound of 100 gives 87.5 and
// a bound of 300 gives 187.5, so such a weapon can be rated much higher.
inline std::vector<SetSpec> DesirabilitySets(float veryDesirableMax) {
    return {{K::Desirability, K::Undesirable, SetShape::LeftShoulder, 0, 25, 50},
            {K::Desirability, K::Desirable, SetShape::Triangle, 25, 50, 75},
            {K::Desirability, K::VeryDesirable, SetShape::RightShoulder, 50, 75, veryDesirableMax}};
}

// Nine rules over distance x ammo, the consequents listed close/medium/far by loads/okay/low.
inline std::vector<RuleSpec> GridRules(const TermSpec (&then)[9], Hedge lowHedgeWhenFar) {
    // The order of both arrays fixes what each of the nine consequents means; reordering one
    // silently reassigns them.
    const std::string_view dists[] = {K::TargetClose, K::TargetMedium, K::TargetFar};
    const std::string_view ammos[] = {K::AmmoLoads, K::AmmoOkay, K::AmmoLow};
    std::vector<RuleSpec> rules;
    for (int d = 0; d < 3; ++d) {
        for (int a = 0; a < 3; ++a) {
            // Only the last cell, far with low ammo, takes the extra hedge, and only on its ammo
            // term.
            const Hedge ammoHedge = (d == 2 && a == 2) ? lowHedgeWhenFar : Hedge::None;
            // Row d and column a pick the consequent: medium with low ammo is d = 1, a = 2, so
            // then[5].
            rules.push_back({{{dists[d]}, {ammos[a], ammoHedge}}, then[d * 3 + a]});
        }
    }
    return rules;
}

// Rates by distance alone. Without a VeryDesirable set the rating cannot exceed 50, the peak of
// Desirable. At distance 6 close and medium are both 0.5, so Desirable gets 0.5 and Undesirable
// 0.25 after VERY: (0.5 * 50 + 0.25 * 12.5) / 0.75 = 37.5.
inline RuleSetSpec BlasterRules() {
    RuleSetSpec spec{"blaster",
                     false,
                     {{K::DistToTarget, K::TargetClose, SetShape::LeftShoulder, 0, 2, 10},
                      {K::DistToTarget, K::TargetMedium, SetShape::Triangle, 2, 10, 20},
                      {K::DistToTarget, K::TargetFar, SetShape::RightShoulder, 10, 20, 300},
                      {K::Desirability, K::Undesirable, SetShape::LeftShoulder, 0, 25, 50},
                      {K::Desirability, K::Desirable, SetShape::Triangle, 25, 50, 75}},
                     {{{{K::TargetClose}}, {K::Desirable}},
                      {{{K::TargetMedium}}, {K::Undesirable, Hedge::Very}},
                      {{{K::TargetFar}}, {K::Undesirable, Hedge::Very}}}};
    return spec;
}

inline RuleSetSpec ShotGunRules() {
    RuleSetSpec spec{"shotgun",
                     true,
                     {{K::DistToTarget, K::TargetClose, SetShape::LeftShoulder, 0, 1, 7.5f},
                      {K::DistToTarget, K::TargetMedium, SetShape::Triangle, 1, 7.5f, 20},
                      {K::DistToTarget, K::TargetFar, SetShape::RightShoulder, 7.5f, 20, 300},
                      {K::AmmoStatus, K::AmmoLow, SetShape::Triangle, 0, 0, 20},
                      {K::AmmoStatus, K::AmmoOkay, SetShape::Triangle, 0, 20, 40},
                      {K::AmmoStatus, K::AmmoLoads, SetShape::RightShoulder, 20, 40, 100}},
                     {}};
    for (const auto& s : DesirabilitySets(100))
        spec.sets.push_back(s);
    // At distance 7.5 with 30 rounds medium is 1 while okay and loads are 0.5 each, so Desirable
    // and Undesirable both get 0.5 and the rating is (0.5 * 50 + 0.5 * 12.5) / 1 = 31.25.
    const TermSpec then[9] = {{K::VeryDesirable}, {K::VeryDesirable}, {K::VeryDesirable},
                              {K::Desirable},     {K::Undesirable},   {K::Undesirable},
                              {K::Undesirable},   {K::Undesirable},   {K::Undesirable}};
    spec.rules = GridRules(then, Hedge::None);
    return spec;
}

// The range ends at 100 here, not at 300 as for the blaster and the shotgun, so our module raises
// an error for a distance beyond 100.
inline std::vector<SetSpec> FarWeaponDistanceSets() {
    return {{K::DistToTarget, K::TargetClose, SetShape::LeftShoulder, 0, 2, 10},
            {K::DistToTarget, K::TargetMedium, SetShape::Triangle, 2, 10, 20},
            {K::DistToTarget, K::TargetFar, SetShape::RightShoulder, 10, 20, 100}};
}

// Neighbouring sets share their bounds, so between two peaks one degree falls as the other rises
// and they sum to 1: with (10, 20), 15 rounds are 0.5 okay and 0.5 loads. AmmoLow peaks at its own
// lower bound and is therefore 1 at 0 rounds.
inline std::vector<SetSpec> AmmoSets(float okayPeak, float okayMax) {
    return {{K::AmmoStatus, K::AmmoLow, SetShape::Triangle, 0, 0, okayPeak},
            {K::AmmoStatus, K::AmmoOkay, SetShape::Triangle, 0, okayPeak, okayMax},
            {K::AmmoStatus, K::AmmoLoads, SetShape::RightShoulder, okayPeak, okayMax, 100}};
}

inline RuleSetSpec RocketLauncherRules() {
    RuleSetSpec spec{"rocket", true, FarWeaponDistanceSets(), {}};
    for (const auto& s : AmmoSets(10, 20))
        spec.sets.push_back(s);
    for (const auto& s : DesirabilitySets(300))
        spec.sets.push_back(s);
    // The close row is Undesirable whatever the ammo, while medium distance with enough ammo can
    // reach 187.5, the representative value under the bound of 300.
    const TermSpec then[9] = {{K::Undesirable},   {K::Undesirable},   {K::Undesirable},
                              {K::VeryDesirable}, {K::VeryDesirable}, {K::Desirable},
                              {K::Desirable},     {K::Undesirable},   {K::Undesirable}};
    spec.rules = GridRules(then, Hedge::None);
    return spec;
}

inline RuleSetSpec RailGunRules() {
    RuleSetSpec spec{"railgun", true, FarWeaponDistanceSets(), {}};
    for (const auto& s : AmmoSets(12, 20))
        spec.sets.push_back(s);
    for (const auto& s : DesirabilitySets(300))
        spec.sets.push_back(s);
    // The hedges here sit on the conclusions and change the degree a rule offers. At distance 20
    // with 6 rounds, far is 1 and okay and low are 0.5: the okay rule offers VeryDesirable 0.25,
    // the low rule, whose ammo term is FAIRLY, about 0.707, and the larger one stays.
    const TermSpec then[9] = {{K::Desirable, Hedge::Fairly},
                              {K::Desirable, Hedge::Fairly},
                              {K::Undesirable},
                              {K::VeryDesirable},
                              {K::Desirable},
                              {K::Desirable},
                              {K::VeryDesirable, Hedge::Very},
                              {K::VeryDesirable, Hedge::Very},
                              {K::VeryDesirable}};
    spec.rules = GridRules(then, Hedge::Fairly);
    return spec;
}

inline std::vector<RuleSetSpec> AllRuleSets() {
    return {BlasterRules(), ShotGunRules(), RocketLauncherRules(), RailGunRules()};
}

// ---- our module ----

inline std::unique_ptr<FuzzyTerm> MakeOurTerm(const FuzzyModule& module, std::string_view var,
                                              const TermSpec& t) {
    // The proxy refers to the module's own set, so the term made from it must not be used after
    // the module is gone.
    FzSet proxy(module.Variable(var).Set(t.set));
    switch (t.hedge) {
        case Hedge::Very:
            return std::make_unique<FzVery>(proxy);
        case Hedge::Fairly:
            return std::make_unique<FzFairly>(proxy);
        case Hedge::None:
            break;
    }
    return proxy.Clone();
}

// Returns the variable of the first set with this name, skipping exceptVariable, or an empty view
// if there is none. The builders exclude Desirability so that an antecedent resolves to an input
// variable.
inline std::string_view VariableOf(const RuleSetSpec& spec, std::string_view set,
                                   std::string_view exceptVariable = {}) {
    for (const auto& s : spec.sets) {
        if (s.name == set && s.variable != exceptVariable)
            return s.variable;
    }
    return {};
}

// All sets are added before the first rule, because MakeOurTerm looks them up by name in the
// finished variables.
inline std::unique_ptr<FuzzyModule> BuildOurs(const RuleSetSpec& spec) {
    auto module = std::make_unique<FuzzyModule>();
    std::string_view current;
    FuzzyVariable* var = nullptr;
    for (const auto& s : spec.sets) {
        if (s.variable != current) {
            var = &module->CreateFLV(s.variable);
            current = s.variable;
        }
        switch (s.shape) {
            case SetShape::LeftShoulder:
                var->AddLeftShoulderSet(s.name, s.minBound, s.peak, s.maxBound);
                break;
            case SetShape::Triangle:
                var->AddTriangularSet(s.name, s.minBound, s.peak, s.maxBound);
                break;
            case SetShape::RightShoulder:
                var->AddRightShoulderSet(s.name, s.minBound, s.peak, s.maxBound);
                break;
        }
    }
    for (const auto& r : spec.rules) {
        // These terms live for one pass of the loop only; AddRule is also given temporaries
        // elsewhere in the tests, so a rule does not depend on its arguments staying alive.
        std::vector<std::unique_ptr<FuzzyTerm>> terms;
        for (const auto& t : r.ifAll) {
            terms.push_back(MakeOurTerm(*module, VariableOf(spec, t.set, K::Desirability), t));
        }
        auto con = MakeOurTerm(*module, K::Desirability, r.then);
        if (terms.size() == 1) {
            module->AddRule(*terms[0], *con);
        } else {
            module->AddRule(FzAND(*terms[0], *terms[1]), *con);
        }
    }
    return module;
}

// Both inputs must be fuzzified before Defuzzify fires the rules, or the ammo terms would still
// hold the degrees of the previous call. Conclusions are cleared on each rating, so one module can
// be rated repeatedly.
inline float RateOurs(FuzzyModule& module, bool usesAmmo, float dist, float rounds) {
    module.Fuzzify(K::DistToTarget, dist);
    if (usesAmmo)
        module.Fuzzify(K::AmmoStatus, rounds);
    return module.Defuzzify(K::Desirability, DefuzzifyMethod::MaxAv);
}

// ---- fuzzylite ----

inline std::string HedgeWords(Hedge h) {
    // The trailing space lets the word go straight before a set name or before another hedge.
    switch (h) {
        case Hedge::Very:
            return "very ";
        case Hedge::Fairly:
            return "somewhat ";
        case Hedge::None:
            break;
    }
    return "";
}

// The caller takes ownership; BuildFuzzylite hands the term to its input variable, which deletes
// it.
inline fl::Term* MakeFlTerm(const SetSpec& s) {
    const std::string name(s.name);
    switch (s.shape) {
        case SetShape::LeftShoulder:
            // Repeating the lower bound makes the left edge vertical, so the degree is 1 from
            // minBound to peak; the right shoulder mirrors this at its upper bound.
            return new fl::Trapezoid(name, s.minBound, s.minBound, s.peak, s.maxBound);
        case SetShape::Triangle:
            return new fl::Triangle(name, s.minBound, s.peak, s.maxBound);
        case SetShape::RightShoulder:
            return new fl::Trapezoid(name, s.minBound, s.peak, s.maxBound, s.maxBound);
    }
    return nullptr;
}

// The representative value of an output set, as our sets compute it.
inline float Representative(const SetSpec& s) {
    // A shoulder is represented by the middle of its plateau: peak 25 from 0 gives 12.5, peak 75
    // up to 300 gives 187.5.
    switch (s.shape) {
        case SetShape::LeftShoulder:
            return s.peak - (s.peak - s.minBound) * 0.5f;
        case SetShape::RightShoulder:
            return s.peak + (s.maxBound - s.peak) * 0.5f;
        case SetShape::Triangle:
            break;
    }
    return s.peak;
}

inline std::unique_ptr<fl::Engine> BuildFuzzylite(const RuleSetSpec& spec) {
    auto engine = std::make_unique<fl::Engine>(std::string(spec.weapon));
    // The engine and its variables own what is added to them, which is why raw pointers are passed
    // on here.
    auto* output = new fl::OutputVariable(std::string(K::Desirability), 0, 300);
    for (const auto& s : spec.sets) {
        if (s.variable == K::Desirability) {
            output->addTerm(new fl::Constant(std::string(s.name), Representative(s)));
            continue;
        }
        fl::InputVariable* input = nullptr;
        // An input is created when its first set appears, so the order of the sets decides the
        // index that RateFuzzylite uses.
        if (engine->hasInputVariable(std::string(s.variable))) {
            input = engine->getInputVariable(std::string(s.variable));
        } else {
            input = new fl::InputVariable(std::string(s.variable), 0.0, 0.0);
            engine->addInputVariable(input);
        }
        // Starts from [0, 0] and only widens, as the range of our own variable does.
        input->setRange(std::min(input->getMinimum(), double(s.minBound)),
                        std::max(input->getMaximum(), double(s.maxBound)));
        input->addTerm(MakeFlTerm(s));
    }
    output->setDefuzzifier(new fl::WeightedAverage("TakagiSugeno"));
    output->setAggregation(new fl::Maximum);
    // Matches our average, which is 0 when no rule has fired.
    output->setDefaultValue(0.0);
    // Has to come before the rules are parsed, since parsing looks up the variables by name in the
    // engine.
    engine->addOutputVariable(output);

    auto* block = new fl::RuleBlock;
    block->setConjunction(new fl::Minimum);
    block->setDisjunction(new fl::Maximum);
    block->setImplication(new fl::Minimum);
    block->setActivation(new fl::General);
    for (const auto& outSet : spec.sets) {
        if (outSet.variable != K::Desirability)
            continue;
        std::string antecedent;
        for (const auto& r : spec.rules) {
            if (r.then.set != outSet.name)
                continue;
            std::string clause;
            for (const auto& t : r.ifAll) {
                if (!clause.empty())
                    clause += " and ";
                // The conclusion's hedge goes outside the term's own, and fuzzylite applies the
                // hedge nearest the set first, so the term is hedged before the conclusion's hedge
                // acts on it.
                clause += std::string(VariableOf(spec, t.set, K::Desirability)) + " is " +
                          HedgeWords(r.then.hedge) + HedgeWords(t.hedge) + std::string(t.set);
            }
            if (!antecedent.empty())
                antecedent += " or ";
            // The brackets keep each original rule together as one operand of "or". For the
            // blaster's Undesirable this gives "(DistToTarget is very TargetMedium) or
            // (DistToTarget is very TargetFar)".
            antecedent += "(" + clause + ")";
        }
        // A set that no rule concludes has no condition to parse, and leaving it out adds no
        // weight to the average.
        if (antecedent.empty())
            continue;
        block->addRule(fl::Rule::parse("if " + antecedent + " then " +
                                           std::string(K::Desirability) + " is " +
                                           std::string(outSet.name),
                                       engine.get()));
    }
    engine->addRuleBlock(block);
    return engine;
}

// Input 0 is the distance and input 1 the rounds, following the order of the sets in the spec; the
// values take effect only when process runs.
inline double RateFuzzylite(fl::Engine& engine, bool usesAmmo, double dist, double rounds) {
    engine.getInputVariable(0)->setValue(dist);
    if (usesAmmo)
        engine.getInputVariable(1)->setValue(rounds);
    engine.process();
    return engine.getOutputVariable(0)->getValue();
}

}  // namespace tanks::fuzzytest
