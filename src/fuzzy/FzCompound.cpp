/*
 * Stores the operands of AND and OR as clones and passes clearing and raising on to each of them.
 * The clones refer to the same sets as the originals, so the terms given to a constructor may be
 * temporaries.
 */
#include "fuzzy/FzCompound.h"

namespace tanks {

FzCompound::FzCompound(const FuzzyTerm& op1, const FuzzyTerm& op2) {
    Append(op1);
    Append(op2);
}

FzCompound::FzCompound(const FuzzyTerm& op1, const FuzzyTerm& op2, const FuzzyTerm& op3) {
    Append(op1);
    Append(op2);
    Append(op3);
}

FzCompound::FzCompound(const FuzzyTerm& op1, const FuzzyTerm& op2, const FuzzyTerm& op3,
                       const FuzzyTerm& op4) {
    Append(op1);
    Append(op2);
    Append(op3);
    Append(op4);
}

// The owning pointers cannot be copied, so each operand is cloned again.
FzCompound::FzCompound(const FzCompound& other) : FuzzyTerm(other) {
    for (std::size_t i = 0; i < other.count; ++i)
        Append(*other.terms[i]);
}

// Needs a free slot: count must be below MaxOperands on entry.
void FzCompound::Append(const FuzzyTerm& term) {
    terms[count++] = term.Clone();
}

void FzCompound::ClearDOM() {
    for (std::size_t i = 0; i < count; ++i)
        terms[i]->ClearDOM();
}

void FzCompound::OrWithDOM(float val) {
    for (std::size_t i = 0; i < count; ++i)
        terms[i]->OrWithDOM(val);
}

}  // namespace tanks
