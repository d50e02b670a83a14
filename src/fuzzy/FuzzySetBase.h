#pragma once
// A fuzzy set: a membership function over crisp values plus the current degree of
// membership (DOM) that fuzzification writes and the rules read and raise.
#include "fuzzy/FuzzyMembership.h"

namespace tanks {

class FuzzySetBase {
public:
    virtual ~FuzzySetBase() = default;
    FuzzySetBase(const FuzzySetBase&) = delete;
    FuzzySetBase& operator=(const FuzzySetBase&) = delete;

    // The membership of a crisp value, in [0, 1]. The shapes differ only in the data of
    // their FuzzyMembership, so a degree needs no virtual call.
    float CalculateDOM(float val) const { return membership.Of(val); }
    const FuzzyMembership& Membership() const { return membership; }

    float DOM() const { return dom; }
    void SetDOM(float val) { dom = val; }
    // Raises the degree to val when val is larger.
    // (Written as a select so the rules fire without data-dependent branches.)
    void OrWithDOM(float val) { dom = val > dom ? val : dom; }
    void ClearDOM() { dom = 0.0f; }
    // Where the degree is kept, for a variable that writes the degrees of its sets in bulk.
    float* DegreeSlot() { return &dom; }
    const float* DegreeSlot() const { return &dom; }

    // The value that stands for the set in the average of maxima; fixed at creation.
    float RepresentativeValue() const { return representativeValue; }

protected:
    FuzzySetBase(float representative, const FuzzyMembership& membershipFunction)
        : representativeValue(representative), membership(membershipFunction) {}

private:
    float dom = 0.0f;
    float representativeValue;
    FuzzyMembership membership;
};

}  // namespace tanks
