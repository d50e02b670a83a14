#pragma once
// The proxy of one fuzzy set inside rules. It refers to the set and does not own it; the
// set belongs to its variable, which must outlive every proxy.
#include "fuzzy/FuzzySetBase.h"
#include "fuzzy/FuzzyTerm.h"

namespace tanks {

class FzSet : public FuzzyTerm {
public:
    explicit FzSet(FuzzySetBase& fuzzySet) : set(&fuzzySet) {}
    FzSet(const FzSet&) = default;
    FzSet& operator=(const FzSet&) = default;

    FuzzySetBase& Set() const { return *set; }

    std::unique_ptr<FuzzyTerm> Clone() const override { return std::make_unique<FzSet>(*this); }
    float GetDOM() const override { return set->DOM(); }
    void ClearDOM() override { set->ClearDOM(); }
    void OrWithDOM(float val) override { set->OrWithDOM(val); }

private:
    FuzzySetBase* set;
};

}  // namespace tanks
