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
    outputs_.clear();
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
    // Gather the output sets in order of first appearance, then each one's offers in rule order.
    offers_.clear();
    for (const FlatTerm& con : consequences_) {
        for (std::uint8_t c = 0; c < con.count; ++c) {
            FuzzySetBase* set = con.operands[c].set;
            if (std::none_of(outputs_.begin(), outputs_.end(),
                             [set](const Output& o) { return o.set == set; })) {
                outputs_.push_back({set, 0, 0});
            }
        }
    }
    for (Output& output : outputs_) {
        output.first = offers_.size();
        for (std::size_t r = 0; r < consequences_.size(); ++r) {
            // Both operators, as consequents, raise every operand alike.
            const FlatTerm& con = consequences_[r];
            for (std::uint8_t c = 0; c < con.count; ++c) {
                if (con.operands[c].set == output.set) {
                    offers_.push_back({antecedents_[r], con.operands[c].hedge});
                }
            }
        }
        output.count = offers_.size() - output.first;
    }
    grouped_ = true;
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

inline float FuzzyRulePlan::GetDOM(const FlatTerm& term) {
    float result = Apply(term.operands[0].hedge, term.operands[0].set->DOM());
    if (term.kind == Kind::And) {
        result = std::min(std::numeric_limits<float>::max(), result);
        for (std::uint8_t i = 1; i < term.count; ++i) {
            const float dom = Apply(term.operands[i].hedge, term.operands[i].set->DOM());
            result = dom < result ? dom : result;
        }
    } else if (term.kind == Kind::Or) {
        result = std::max(-std::numeric_limits<float>::max(), result);
        for (std::uint8_t i = 1; i < term.count; ++i) {
            const float dom = Apply(term.operands[i].hedge, term.operands[i].set->DOM());
            result = dom > result ? dom : result;
        }
    }
    return result;
}

void FuzzyRulePlan::Fire() {
    if (!grouped_) {
        FireInOrder();
        return;
    }
    for (Output& output : outputs_) {
        float largest = 0.0f;
        const Offer* offer = offers_.data() + output.first;
        for (const Offer* end = offer + output.count; offer != end; ++offer) {
            const float val = Apply(offer->hedge, GetDOM(offer->antecedent));
            largest = val > largest ? val : largest;
        }
        output.set->SetDOM(largest);
    }
}

void FuzzyRulePlan::FireInOrder() {
    for (FuzzyRule* rule : rules_)
        rule->SetConfidenceOfConsequentToZero();
    for (FuzzyRule* rule : rules_)
        rule->Calculate();
}

}  // namespace tanks
