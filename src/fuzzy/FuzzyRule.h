#pragma once
// IF antecedent THEN consequence. The rule keeps copies of both terms.
#include <memory>

#include "fuzzy/FuzzyTerm.h"

namespace tanks {

class FuzzyRule {
public:
    FuzzyRule(const FuzzyTerm& ant, const FuzzyTerm& con)
        : antecedent(ant.Clone()), consequence(con.Clone()) {}

    void SetConfidenceOfConsequentToZero() { consequence->ClearDOM(); }
    // Raises the consequence with the antecedent's degree.
    void Calculate() { consequence->OrWithDOM(antecedent->GetDOM()); }

    const FuzzyTerm& Antecedent() const { return *antecedent; }
    const FuzzyTerm& Consequence() const { return *consequence; }

private:
    std::unique_ptr<FuzzyTerm> antecedent;
    std::unique_ptr<FuzzyTerm> consequence;
};

}  // namespace tanks
