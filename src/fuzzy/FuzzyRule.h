#pragma once
// IF antecedent THEN consequence. The rule keeps copies of both terms.
#include <memory>

#include "fuzzy/FuzzyTerm.h"

namespace tanks {

class FuzzyRule {
public:
    FuzzyRule(const FuzzyTerm& ant, const FuzzyTerm& con)
        : antecedent_(ant.Clone()), consequence_(con.Clone()) {}

    void SetConfidenceOfConsequentToZero() { consequence_->ClearDOM(); }
    // Raises the consequence with the antecedent's degree.
    void Calculate() { consequence_->OrWithDOM(antecedent_->GetDOM()); }

    const FuzzyTerm& Antecedent() const { return *antecedent_; }
    const FuzzyTerm& Consequence() const { return *consequence_; }

private:
    std::unique_ptr<FuzzyTerm> antecedent_;
    std::unique_ptr<FuzzyTerm> consequence_;
};

}  // namespace tanks
