/*
 * Turns the rules into lists of offers per output set and computes each set's degree from its
 * list. Every added rule rebuilds the lists and drops the binding. The first average of maxima of
 * a variable then binds the lists to that variable's sets, and later ones run straight over the
 * bound steps until a rule is added, the variable's revision changes or another variable is asked
 * for. If the rules cannot be grouped, nothing is ever bound and each firing goes through the
 * terms.
 */
#include "fuzzy/FuzzyRulePlan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "fuzzy/FzAND.h"
#include "fuzzy/FzFairly.h"
#include "fuzzy/FzOR.h"
#include "fuzzy/FzSet.h"
#include "fuzzy/FzVery.h"

namespace tanks {

// One rule that is not flat turns allFlat off for good, and from then on the flat lists stop
// growing. While allFlat holds, index r means the same rule in rules, antecedents and
// consequences, which Regroup relies on.
void FuzzyRulePlan::Add(FuzzyRule& rule) {
    rules.push_back(&rule);
    FlatTerm ant;
    FlatTerm con;
    if (allFlat && Flatten(rule.Antecedent(), ant) && Flatten(rule.Consequence(), con)) {
        antecedents.push_back(ant);
        consequences.push_back(con);
    } else {
        allFlat = false;
    }
    Regroup();
}

bool FuzzyRulePlan::FlattenOperand(const FuzzyTerm& term, Operand& out) {
    if (const auto* set = dynamic_cast<const FzSet*>(&term)) {
        out = {&set->Set(), Hedge::None};
    } else if (const auto* very = dynamic_cast<const FzVery*>(&term)) {
        out = {&very->Set(), Hedge::Very};
    } else if (const auto* fairly = dynamic_cast<const FzFairly*>(&term)) {
        out = {&fairly->Set(), Hedge::Fairly};
    } else {
        return false;
    }
    return true;
}

// Operands must be plain or hedged sets, so an AND that contains an OR is rejected and sends the
// whole plan to ordered firing. On failure out may be partly filled, and Add then discards it.
bool FuzzyRulePlan::Flatten(const FuzzyTerm& term, FlatTerm& out) {
    if (FlattenOperand(term, out.operands[0])) {
        out.kind = Kind::Single;
        out.count = 1;
        return true;
    }
    const auto* compound = dynamic_cast<const FzCompound*>(&term);
    if (compound == nullptr)
        return false;
    if (dynamic_cast<const FzAND*>(compound) != nullptr) {
        out.kind = Kind::And;
    } else if (dynamic_cast<const FzOR*>(compound) != nullptr) {
        out.kind = Kind::Or;
    } else {
        return false;
    }
    out.count = static_cast<std::uint8_t>(compound->OperandCount());
    for (std::size_t i = 0; i < compound->OperandCount(); ++i) {
        if (!FlattenOperand(compound->Operand(i), out.operands[i]))
            return false;
    }
    return true;
}

// The binding must go together with the lists, because its steps hold pointers into shorts and
// offers that clearing and refilling make stale. An early return leaves grouped false and the
// binding empty, so firing falls back to FireInOrder.
void FuzzyRulePlan::Regroup() {
    offers.clear();
    shorts.clear();
    groups.clear();
    binding = AverageBinding{};
    grouped = false;
    if (!allFlat)
        return;
    // A rule that reads a set some rule writes makes the order matter.
    for (const FlatTerm& con : consequences) {
        for (std::uint8_t c = 0; c < con.count; ++c) {
            for (const FlatTerm& ant : antecedents) {
                for (std::uint8_t a = 0; a < ant.count; ++a) {
                    // With A at 0.6, IF A THEN B followed by IF B THEN C gives C 0.6. In the
                    // opposite order C is offered the cleared degree of B, which is 0.
                    if (ant.operands[a].set == con.operands[c].set)
                        return;
                }
            }
        }
    }
    // The output sets in order of first appearance; then each one's offers in rule order.
    std::vector<FuzzySetBase*> outputs;
    for (const FlatTerm& con : consequences) {
        for (std::uint8_t c = 0; c < con.count; ++c) {
            if (std::find(outputs.begin(), outputs.end(), con.operands[c].set) == outputs.end())
                outputs.push_back(con.operands[c].set);
        }
    }
    for (FuzzySetBase* output : outputs) {
        // Both ranges start at the current ends of the lists and are closed after the inner loops,
        // so one output's offers lie next to each other. They are kept as indices because the
        // vectors may still reallocate while later groups are added.
        Group group{output, static_cast<std::uint32_t>(shorts.size()), 0,
                    static_cast<std::uint32_t>(offers.size()), 0};
        for (std::size_t r = 0; r < consequences.size(); ++r) {
            // Both operators, as consequents, raise every operand alike.
            const FlatTerm& con = consequences[r];
            for (std::uint8_t c = 0; c < con.count; ++c) {
                if (con.operands[c].set != output)
                    continue;
                const Offer offer = MakeOffer(antecedents[r], con.operands[c].hedge);
                ShortOffer lean;
                // Splitting the offers into two lists changes their order, which is harmless
                // because only their maximum counts.
                if (MakeShort(offer, lean))
                    shorts.push_back(lean);
                else
                    offers.push_back(offer);
            }
        }
        group.shortEnd = static_cast<std::uint32_t>(shorts.size());
        group.end = static_cast<std::uint32_t>(offers.size());
        groups.push_back(group);
    }
    grouped = true;
}

FuzzyRulePlan::Offer FuzzyRulePlan::MakeOffer(const FlatTerm& antecedent, Hedge conHedge) {
    Offer offer{};
    offer.kind = antecedent.kind;
    offer.count = antecedent.count;
    offer.conHedge = conHedge;
    for (std::uint8_t i = 0; i < antecedent.count; ++i) {
        offer.sets[i] = antecedent.operands[i].set;
        offer.hedges[i] = antecedent.operands[i].hedge;
    }
    return offer;
}

bool FuzzyRulePlan::MakeShort(const Offer& offer, ShortOffer& out) {
    // FAIRLY needs a square root, which v x (v x k + m) cannot express.
    if (offer.conHedge == Hedge::Fairly)
        return false;
    for (std::uint8_t i = 0; i < offer.count; ++i) {
        if (offer.hedges[i] != Hedge::None)
            return false;
    }
    if (offer.kind == Kind::Single) {
        // The slots point at the live degrees inside the sets, so a short offer sees each new
        // fuzzification without being rebuilt.
        out.a = offer.sets[0]->DegreeSlot();
        out.b = out.a;
        out.clamp = std::numeric_limits<float>::infinity();
    } else if (offer.kind == Kind::And && offer.count == 2) {
        out.a = offer.sets[0]->DegreeSlot();
        out.b = offer.sets[1]->DegreeSlot();
        out.clamp = std::numeric_limits<float>::max();
    } else {
        return false;
    }
    const bool very = offer.conHedge == Hedge::Very;
    // For v = 0.5, VERY gives 0.5 x (0.5 x 1 + 0) = 0.25 and a plain consequent gives 0.5 x (0.5 x
    // 0 + 1) = 0.5.
    out.k = very ? 1.0f : 0.0f;
    out.m = very ? 0.0f : 1.0f;
    return true;
}

inline float FuzzyRulePlan::Apply(Hedge hedge, float dom) {
    switch (hedge) {
        case Hedge::Very:
            return dom * dom;
        case Hedge::Fairly:
            return std::sqrt(dom);
        case Hedge::None:
            break;
    }
    return dom;
}

// The antecedent's degree through the consequent's hedge, as the terms compute it: AND
// is the minimum starting from the largest float, OR the maximum starting from its
// negative, each operand through its own hedge. Inlined into the firing loops, which
// would otherwise keep their running maxima and sums in memory around the call.
[[gnu::always_inline]] inline float FuzzyRulePlan::Evaluate(const Offer& offer) {
    // A single set goes from here straight to the consequent's hedge. For an AND of 0.3 and 0.8
    // with a VERY consequent, the minimum 0.3 is squared to 0.09.
    float result = Apply(offer.hedges[0], offer.sets[0]->DOM());
    if (offer.kind == Kind::And) {
        result = std::min(std::numeric_limits<float>::max(), result);
        for (std::uint8_t i = 1; i < offer.count; ++i) {
            const float dom = Apply(offer.hedges[i], offer.sets[i]->DOM());
            result = dom < result ? dom : result;
        }
    } else if (offer.kind == Kind::Or) {
        result = std::max(-std::numeric_limits<float>::max(), result);
        for (std::uint8_t i = 1; i < offer.count; ++i) {
            const float dom = Apply(offer.hedges[i], offer.sets[i]->DOM());
            result = dom > result ? dom : result;
        }
    }
    return Apply(offer.conHedge, result);
}

// The largest of the offers, starting from the 0 of a cleared set.
inline float FuzzyRulePlan::Largest(const ShortOffer* shortBegin, const ShortOffer* shortEnd,
                                    const Offer* begin, const Offer* end) {
    float largest = 0.0f;
    for (const ShortOffer* o = shortBegin; o != shortEnd; ++o) {
        const float a = *o->a;
        const float b = *o->b;
        const float first = a < o->clamp ? a : o->clamp;
        const float both = b < first ? b : first;
        // For a plain AND with a = 0.7 and b = 0.4, both is 0.4 and so is val. A later offer of
        // 0.2 leaves the maximum at 0.4.
        const float val = both * (both * o->k + o->m);
        largest = val > largest ? val : largest;
    }
    for (const Offer* o = begin; o != end; ++o) {
        const float val = Evaluate(*o);
        largest = val > largest ? val : largest;
    }
    return largest;
}

float FuzzyRulePlan::Largest(const Group& group) const {
    return Largest(shorts.data() + group.shortBegin, shorts.data() + group.shortEnd,
                   offers.data() + group.begin, offers.data() + group.end);
}

void FuzzyRulePlan::Fire() {
    if (!grouped) {
        FireInOrder();
        return;
    }
    // No clearing pass is needed here, since SetDOM overwrites the old degree with a maximum that
    // itself starts from 0.
    for (const Group& group : groups)
        group.set->SetDOM(Largest(group));
}

// Makes one step per set of the variable and matches it to its group by address. A set that no
// rule writes keeps fired false and enters the average with the degree it already has. The steps
// point into shorts and offers, so they hold only until the next Regroup.
void FuzzyRulePlan::Bind(const FuzzyVariable& output) {
    binding = AverageBinding{&output, output.Revision(), {}, {}};
    std::vector<bool> inVariable(groups.size(), false);
    for (std::size_t s = 0; s < output.SetCount(); ++s) {
        FuzzySetBase& set = output.Member(s);
        AverageStep step{
            set.DegreeSlot(), set.RepresentativeValue(), false, nullptr, nullptr, nullptr, nullptr};
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const Group& group = groups[g];
            if (group.set == &set) {
                step.fired = true;
                step.shortBegin = shorts.data() + group.shortBegin;
                step.shortEnd = shorts.data() + group.shortEnd;
                step.begin = offers.data() + group.begin;
                step.end = offers.data() + group.end;
                binding.onlyShort = binding.onlyShort && group.begin == group.end;
                inVariable[g] = true;
            }
        }
        binding.steps.push_back(step);
    }
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (!inVariable[g])
            binding.otherGroups.push_back(groups[g]);
    }
    // The short path does not visit otherGroups, so it may be chosen only when there are none;
    // otherwise those sets would keep degrees from an earlier firing.
    binding.onlyShort = binding.onlyShort && binding.otherGroups.empty();
}

// Reached when the binding does not match output. A plan that is not grouped comes here every
// time, since it never binds.
float FuzzyRulePlan::FireAndDefuzzifyMaxAvUnbound(const FuzzyVariable& output) {
    if (!grouped) {
        FireInOrder();
        return output.DefuzzifyMaxAv();
    }
    Bind(output);
    return binding.onlyShort ? AverageShort() : FireAndAverage();
}

float FuzzyRulePlan::FireAndAverage() {
    // The groups are independent, so those of other variables may fire first.
    for (const Group& group : binding.otherGroups)
        group.set->SetDOM(Largest(group));
    return Average<false>();
}

float FuzzyRulePlan::AverageShort() const {
    return Average<true>();
}

// The same sums, in the same order, as the variable's own average of maxima.
template <bool OnlyShort>
float FuzzyRulePlan::Average() const {
    float bottom = 0.0f;
    float top = 0.0f;
    for (const AverageStep& step : binding.steps) {
        float dom = *step.dom;
        if (step.fired) {
            // With OnlyShort the general range is null to null, so its loop runs zero times.
            dom = Largest(step.shortBegin, step.shortEnd, OnlyShort ? nullptr : step.begin,
                          OnlyShort ? nullptr : step.end);
            *step.dom = dom;
        }
        // Degrees 0.5 and 0.25 with representatives 10 and 40 give bottom 0.75 and top 5 + 10 =
        // 15, so the result is 20.
        bottom += dom;
        top += dom * step.representative;
    }
    // When no set has any degree, the division would be 0 by 0, so the result is set to 0.
    return bottom == 0.0f ? 0.0f : top / bottom;
}

// Clearing needs a full pass of its own: several rules may share a consequent, and clearing just
// before each Calculate would wipe what earlier rules had offered.
void FuzzyRulePlan::FireInOrder() {
    for (FuzzyRule* rule : rules)
        rule->SetConfidenceOfConsequentToZero();
    for (FuzzyRule* rule : rules)
        rule->Calculate();
}

}  // namespace tanks
