#pragma once
// A term of a fuzzy rule: a set proxy, a hedge on a set, or an AND / OR of terms.
// A term holds no degree of its own: every degree lives in the sets it refers to, so a
// copy of a term acts on the same sets as the original.
#include <memory>

namespace tanks {

class FuzzyTerm {
public:
    virtual ~FuzzyTerm() = default;

    // A new term of the same kind on the same sets.
    virtual std::unique_ptr<FuzzyTerm> Clone() const = 0;
    // The degree of the term, computed from its sets' degrees.
    virtual float GetDOM() const = 0;
    // Sets the degree of every set of the term to 0.
    virtual void ClearDOM() = 0;
    // Raises the degree of the term's sets with val (as the term transforms it).
    virtual void OrWithDOM(float val) = 0;

protected:
    FuzzyTerm() = default;
    FuzzyTerm(const FuzzyTerm&) = default;
    FuzzyTerm& operator=(const FuzzyTerm&) = default;
};

}  // namespace tanks
