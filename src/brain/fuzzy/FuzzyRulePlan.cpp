/*
 * Fires a list of fuzzy rules, by a grouped short way when their shape allows it and through the
 * rules themselves when not. Add flattens each rule into plain sets and hedges, and Regroup turns
 * these into offers sorted by output set. Fire and FireAndDefuzzifyMaxAv then evaluate the offers
 * over the sets' current degrees, so the inputs must be fuzzified beforehand. The second also
 * averages the output variable in the same pass, using a binding that lasts until the rules or the
 * variable's revision change.
 */
#include "brain/fuzzy/FuzzyRulePlan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "brain/fuzzy/FzAND.h"
#include "brain/fuzzy/FzFairly.h"
#include "brain/fuzzy/FzOR.h"
#include "brain/fuzzy/FzSet.h"
#include "brain/fuzzy/FzVery.h"

namespace tanks {

void FuzzyRulePlan::Add(FuzzyRule& rule) {
    rules_.push_back(&rule);
    FlatTerm ant;
    FlatTerm con;
    // The two flat lists stay in step with the rule index only while every rule is flat. The first
    // one that is not ends the grouped way for good, and later rules are no longer flattened.
    if (allFlat_ && Flatten(rule.Antecedent(), ant) && Flatten(rule.Consequence(), con)) {
        antecedents_.push_back(ant);
        consequences_.push_back(con);
    } else {
        allFlat_ = false;
    }
    // A new rule can shift every group's range or add a dependency, so the grouping is rebuilt
    // from nothing.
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

// Accepts one level of nesting only: an AND of sets is flat, an AND holding an OR is not. On
// failure `out` may be partly filled and must be dropped.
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

void FuzzyRulePlan::Regroup() {
    offers_.clear();
    groups_.clear();
    // The binding copies ranges into offers_, so it cannot outlive the old grouping.
    binding_ = AverageBinding{};
    grouped_ = false;
    if (!allFlat_)
        return;
    // A rule that reads a set some rule writes makes the order matter.
    for (const FlatTerm& con : consequences_) {
        // If one rule writes a set and another reads it, the reader's result depends on which
        // fires first. Returning here leaves grouped_ false, which sends firing through
        // FireInOrder.
        for (std::uint8_t c = 0; c < con.count; ++c) {
            for (const FlatTerm& ant : antecedents_) {
                for (std::uint8_t a = 0; a < ant.count; ++a) {
                    if (ant.operands[a].set == con.operands[c].set)
                        return;
                }
            }
        }
    }
    // The output sets in order of first appearance; then each one's offers in rule order.
    std::vector<FuzzySetBase*> outputs;
    for (const FlatTerm& con : consequences_) {
        for (std::uint8_t c = 0; c < con.count; ++c) {
            if (std::find(outputs.begin(), outputs.end(), con.operands[c].set) == outputs.end())
                outputs.push_back(con.operands[c].set);
        }
    }
    for (FuzzySetBase* output : outputs) {
        // Each group is a half-open range of offers_. With three offers to the first output and
        // two to the second, the ranges are [0, 3) and [3, 5).
        Group group{output, static_cast<std::uint32_t>(offers_.size()), 0};
        for (std::size_t r = 0; r < consequences_.size(); ++r) {
            // Both operators, as consequents, raise every operand alike.
            const FlatTerm& con = consequences_[r];
            for (std::uint8_t c = 0; c < con.count; ++c) {
                if (con.operands[c].set == output)
                    offers_.push_back(MakeOffer(antecedents_[r], con.operands[c].hedge));
            }
        }
        group.end = static_cast<std::uint32_t>(offers_.size());
        groups_.push_back(group);
    }
    // Set last, so that grouped_ is true only with complete groups.
    grouped_ = true;
}

FuzzyRulePlan::Offer FuzzyRulePlan::MakeOffer(const FlatTerm& antecedent, Hedge conHedge) {
    Offer offer{};
    offer.kind = antecedent.kind;
    offer.count = antecedent.count;
    offer.conHedge = conHedge;
    bool hedged = false;
    for (std::uint8_t i = 0; i < antecedent.count; ++i) {
        offer.sets[i] = antecedent.operands[i].set;
        offer.hedges[i] = antecedent.operands[i].hedge;
        hedged = hedged || offer.hedges[i] != Hedge::None;
    }
    offer.form = Form::General;
    // The short forms read degrees without operand hedges, so one hedged operand is enough to need
    // the general way.
    if (hedged)
        return offer;
    // What matches no short form stays General: a single set with a Fairly consequent, any OR, and
    // an AND of other than two sets.
    if (offer.kind == Kind::Single) {
        if (conHedge == Hedge::None)
            offer.form = Form::Single;
        else if (conHedge == Hedge::Very)
            offer.form = Form::SingleVery;
    } else if (offer.kind == Kind::And && offer.count == 2) {
        offer.form = conHedge == Hedge::None   ? Form::And2
                     : conHedge == Hedge::Very ? Form::And2Very
                                               : Form::And2Fairly;
    }
    return offer;
}

// For degrees between 0 and 1, Very lowers and Fairly raises: 0.25 becomes 0.0625 or 0.5.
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
// negative, each operand through its own hedge.
float FuzzyRulePlan::EvaluateGeneral(const Offer& offer) {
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
    // The consequent's hedge applies to the combined degree, after the operands' own hedges.
    return Apply(offer.conHedge, result);
}

// The common shapes take a short way to the same value as the general one.
inline float FuzzyRulePlan::Evaluate(const Offer& offer) {
    constexpr float largest = std::numeric_limits<float>::max();
    const float a = offer.sets[0]->DOM();
    switch (offer.form) {
        case Form::Single:
            return a;
        case Form::SingleVery:
            return a * a;
        case Form::And2:
        case Form::And2Very:
        case Form::And2Fairly: {
            const float b = offer.sets[1]->DOM();
            // The comparisons have the same direction as in EvaluateGeneral, so even a NaN gives
            // the same result. For degrees 0.6 and 0.5, `both` is 0.5, and And2Very returns 0.25.
            const float first = a < largest ? a : largest;
            const float both = b < first ? b : first;
            if (offer.form == Form::And2)
                return both;
            return offer.form == Form::And2Very ? both * both : std::sqrt(both);
        }
        case Form::General:
            break;
    }
    return EvaluateGeneral(offer);
}

// The largest offer of offers_[begin, end), starting from the 0 of a cleared set.
inline float FuzzyRulePlan::Largest(std::uint32_t begin, std::uint32_t end) const {
    // An empty range gives 0, and so do offers that are all zero or negative.
    float largest = 0.0f;
    for (std::uint32_t i = begin; i < end; ++i) {
        const float val = Evaluate(offers_[i]);
        largest = val > largest ? val : largest;
    }
    return largest;
}

void FuzzyRulePlan::Fire() {
    if (!grouped_) {
        FireInOrder();
        return;
    }
    // Writing the maximum replaces both clearing the set and raising it offer by offer, so no
    // separate clearing pass is needed.
    for (const Group& group : groups_)
        group.set->SetDOM(Largest(group.begin, group.end));
}

// Matches the variable's sets with the groups that write them. Steps follow the variable's own set
// order, which fixes the order of the sums.
void FuzzyRulePlan::Bind(const FuzzyVariable& output) {
    binding_ = AverageBinding{&output, output.Revision(), {}, {}};
    std::vector<bool> inVariable(groups_.size(), false);
    for (std::size_t s = 0; s < output.SetCount(); ++s) {
        FuzzySetBase& set = output.Member(s);
        // The range starts empty and stays so for a set that no rule writes.
        AverageStep step{&set, set.RepresentativeValue(), 0, 0};
        for (std::size_t g = 0; g < groups_.size(); ++g) {
            if (groups_[g].set == &set) {
                step.begin = groups_[g].begin;
                step.end = groups_[g].end;
                inVariable[g] = true;
            }
        }
        binding_.steps.push_back(step);
    }
    // Groups that write sets of other variables must still fire, or those sets would keep old
    // degrees.
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        if (!inVariable[g])
            binding_.otherGroups.push_back(groups_[g]);
    }
}

float FuzzyRulePlan::FireAndDefuzzifyMaxAv(const FuzzyVariable& output) {
    if (!grouped_) {
        FireInOrder();
        return output.DefuzzifyMaxAv();
    }
    // Comparing the address alone would miss a change within the same variable; the revision
    // catches it.
    if (binding_.variable != &output || binding_.revision != output.Revision())
        Bind(output);
    // The groups are independent, so those of other variables may fire first.
    for (const Group& group : binding_.otherGroups)
        group.set->SetDOM(Largest(group.begin, group.end));
    // The same sums, in the same order, as the variable's own average of maxima.
    float bottom = 0.0f;
    float top = 0.0f;
    for (const AverageStep& step : binding_.steps) {
        // A set that no rule writes keeps its present degree and still counts in the average.
        float dom = step.set->DOM();
        if (step.begin != step.end) {
            dom = Largest(step.begin, step.end);
            step.set->SetDOM(dom);
        }
        bottom += dom;
        top += dom * step.representative;
    }
    // Degrees 0.25 and 0.75 on sets standing for 10 and 30 give 25 / 1 = 25. When no set has any
    // degree, the answer is 0 instead of a division by zero.
    return bottom == 0.0f ? 0.0f : top / bottom;
}

// Clearing must finish before the first rule fires. Rules can share a consequent, and clearing it
// in between would wipe what an earlier rule had raised.
void FuzzyRulePlan::FireInOrder() {
    for (FuzzyRule* rule : rules_)
        rule->SetConfidenceOfConsequentToZero();
    for (FuzzyRule* rule : rules_)
        rule->Calculate();
}

}  // namespace tanks
