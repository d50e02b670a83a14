#pragma once
// OR of two to four terms: the largest of the operands' degrees.
#include "fuzzy/FzCompound.h"

namespace tanks {

class FzOR : public FzCompound {
public:
    using FzCompound::FzCompound;
    FzOR(const FzOR& other) = default;

    std::unique_ptr<FuzzyTerm> Clone() const override { return std::make_unique<FzOR>(*this); }
    float GetDOM() const override;
};

}  // namespace tanks
