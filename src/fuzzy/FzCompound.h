#pragma once
// The common part of AND and OR: an ordered list of two to four operand terms, each a copy
// owned by the compound. Raising or clearing a compound raises or clears every operand.
#include <array>
#include <cstddef>
#include <memory>

#include "fuzzy/FuzzyTerm.h"

namespace tanks {

class FzCompound : public FuzzyTerm {
public:
    static constexpr std::size_t MaxOperands = 4;

    void ClearDOM() override;
    void OrWithDOM(float val) override;

    // The operands are kept in the order given, each as a clone.
    FzCompound(const FuzzyTerm& op1, const FuzzyTerm& op2);
    FzCompound(const FuzzyTerm& op1, const FuzzyTerm& op2, const FuzzyTerm& op3);
    FzCompound(const FuzzyTerm& op1, const FuzzyTerm& op2, const FuzzyTerm& op3,
               const FuzzyTerm& op4);

    std::size_t OperandCount() const { return count; }
    const FuzzyTerm& Operand(std::size_t i) const { return *terms[i]; }

protected:
    // A copy whose operands are clones of the other's.
    FzCompound(const FzCompound& other);
    FzCompound& operator=(const FzCompound&) = delete;

    void Append(const FuzzyTerm& term);

    std::array<std::unique_ptr<FuzzyTerm>, MaxOperands> terms;
    std::size_t count = 0;
};

}  // namespace tanks
