#pragma once
// AND of two to four terms: the smallest of the operands' degrees.
#include "fuzzy/FzCompound.h"

namespace tanks {

class FzAND : public FzCompound {
public:
    using FzCompound::FzCompound;
    FzAND(const FzAND& other) = default;

    std::unique_ptr<FuzzyTerm> Clone() const override { return std::make_unique<FzAND>(*this); }
    float GetDOM() const override;
};

}  // namespace tanks
