#pragma once
// The hedge VERY on one set: the degree squared.
#include "fuzzy/FzSet.h"

namespace tanks {

class FzVery : public FuzzyTerm {
public:
    explicit FzVery(const FzSet& ft) : set(&ft.Set()) {}
    FzVery(const FzVery&) = default;
    FzVery& operator=(const FzVery&) = default;

    FuzzySetBase& Set() const { return *set; }

    std::unique_ptr<FuzzyTerm> Clone() const override { return std::make_unique<FzVery>(*this); }
    float GetDOM() const override { return set->DOM() * set->DOM(); }
    void ClearDOM() override { set->ClearDOM(); }
    // The set takes the square of val when that is larger than its degree.
    void OrWithDOM(float val) override {
        if (set->DOM() < val * val)
            set->SetDOM(val * val);
    }

private:
    FuzzySetBase* set;
};

}  // namespace tanks
