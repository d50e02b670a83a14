#pragma once
// The hedge FAIRLY on one set: the square root of the degree.
#include <cmath>

#include "fuzzy/FzSet.h"

namespace tanks {

class FzFairly : public FuzzyTerm {
public:
    explicit FzFairly(const FzSet& ft) : set(&ft.Set()) {}
    FzFairly(const FzFairly&) = default;
    FzFairly& operator=(const FzFairly&) = default;

    FuzzySetBase& Set() const { return *set; }

    std::unique_ptr<FuzzyTerm> Clone() const override { return std::make_unique<FzFairly>(*this); }
    float GetDOM() const override { return std::sqrt(set->DOM()); }
    void ClearDOM() override { set->ClearDOM(); }
    // The set takes the square root of val when that is larger than its degree.
    void OrWithDOM(float val) override {
        const float root = std::sqrt(val);
        if (root > set->DOM())
            set->SetDOM(root);
    }

private:
    FuzzySetBase* set;
};

}  // namespace tanks
