#pragma once
// The hedge VERY on one set: the degree squared.
#include "fuzzy/FzSet.h"

namespace tanks {

class FzVery : public FuzzyTerm {
public:
    explicit FzVery(const FzSet& ft) : set_(&ft.Set()) {}
    FzVery(const FzVery&) = default;
    FzVery& operator=(const FzVery&) = default;

    FuzzySetBase& Set() const { return *set_; }

    std::unique_ptr<FuzzyTerm> Clone() const override { return std::make_unique<FzVery>(*this); }
    float GetDOM() const override { return set_->DOM() * set_->DOM(); }
    void ClearDOM() override { set_->ClearDOM(); }
    // The set takes the square of val when that is larger than its degree.
    void OrWithDOM(float val) override {
        if (set_->DOM() < val * val)
            set_->SetDOM(val * val);
    }

private:
    FuzzySetBase* set_;
};

}  // namespace tanks
