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
    if (allFlat_ && Flatten(rule.Antecedent(), ant) && Flatten(rule.Consequence(), con)) {
        antecedents_.push_back(ant);
        consequences_.push_back(con);
    } else {
        allFlat_ = false;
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
    grouped_ = false;
    if (!allFlat_)
        return;
    // A rule that reads a set some rule writes makes the order matter.
    for (const FlatTerm& con : consequences_) {
        for (std::uint8_t c = 0; c < con.count; ++c) {
            for (const FlatTerm& ant : antecedents_) {
                for (std::uint8_t a = 0; a < ant.count; ++a) {
                    if (ant.operands[a].set == con.operands[c].set)
                        return;
                }
            }
        }
    }
    // The output sets in order of first appearance; then each one's offers in rule order, the
    // last of them closing the set.
    std::vector<FuzzySetBase*> outputs;
    for (const FlatTerm& con : consequences_) {
        for (std::uint8_t c = 0; c < con.count; ++c) {
            if (std::find(outputs.begin(), outputs.end(), con.operands[c].set) == outputs.end())
                outputs.push_back(con.operands[c].set);
        }
    }
    offers_.clear();
    for (FuzzySetBase* output : outputs) {
        for (std::size_t r = 0; r < consequences_.size(); ++r) {
            // Both operators, as consequents, raise every operand alike.
            const FlatTerm& con = consequences_[r];
            for (std::uint8_t c = 0; c < con.count; ++c) {
                if (con.operands[c].set == output)
                    offers_.push_back(MakeOffer(antecedents_[r], con.operands[c].hedge));
            }
        }
        offers_.back().closes = output;
    }
    grouped_ = true;
}

FuzzyRulePlan::Offer FuzzyRulePlan::MakeOffer(const FlatTerm& antecedent, Hedge conHedge) {
    Offer offer{};
    offer.kind = antecedent.kind;
    offer.count = antecedent.count;
    offer.conHedge = conHedge;
    offer.hedged = false;
    for (std::uint8_t i = 0; i < antecedent.count; ++i) {
        offer.sets[i] = antecedent.operands[i].set;
        offer.hedges[i] = antecedent.operands[i].hedge;
        offer.hedged = offer.hedged || offer.hedges[i] != Hedge::None;
    }
    if (offer.hedged || offer.count > 2) {
        offer.form = Form::General;
    } else if (offer.kind == Kind::Single) {
        offer.form = Form::Single;
    } else {
        offer.form = offer.kind == Kind::And ? Form::And2 : Form::Or2;
    }
    return offer;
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
    return Apply(offer.conHedge, result);
}

// The common shapes without hedges on their operands take a short way to the same value.
inline float FuzzyRulePlan::Evaluate(const Offer& offer) {
    if (offer.form == Form::General)
        return EvaluateGeneral(offer);
    return Apply(offer.conHedge, EvaluateShort(offer));
}

inline float FuzzyRulePlan::EvaluateShort(const Offer& offer) {
    constexpr float largest = std::numeric_limits<float>::max();
    switch (offer.form) {
        case Form::Single:
            return offer.sets[0]->DOM();
        case Form::And2: {
            const float a = offer.sets[0]->DOM();
            const float b = offer.sets[1]->DOM();
            const float first = a < largest ? a : largest;
            return b < first ? b : first;
        }
        case Form::Or2: {
            const float a = offer.sets[0]->DOM();
            const float b = offer.sets[1]->DOM();
            const float first = a > -largest ? a : -largest;
            return b > first ? b : first;
        }
        case Form::General:
            break;
    }
    return 0.0f;
}

void FuzzyRulePlan::Fire() {
    if (!grouped_) {
        FireInOrder();
        return;
    }
    float largest = 0.0f;
    for (const Offer& offer : offers_) {
        const float val = Evaluate(offer);
        largest = val > largest ? val : largest;
        if (offer.closes != nullptr) {
            offer.closes->SetDOM(largest);
            largest = 0.0f;
        }
    }
}

void FuzzyRulePlan::FireInOrder() {
    for (FuzzyRule* rule : rules_)
        rule->SetConfidenceOfConsequentToZero();
    for (FuzzyRule* rule : rules_)
        rule->Calculate();
}

}  // namespace tanks
