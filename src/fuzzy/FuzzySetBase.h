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
    float CalculateDOM(float val) const { return membership_.Of(val); }
    const FuzzyMembership& Membership() const { return membership_; }

    float DOM() const { return dom_; }
    void SetDOM(float val) { dom_ = val; }
    // Raises the degree to val when val is larger.
    // (Written as a select so the rules fire without data-dependent branches.)
    void OrWithDOM(float val) { dom_ = val > dom_ ? val : dom_; }
    void ClearDOM() { dom_ = 0.0f; }
    // Where the degree is kept, for a variable that writes the degrees of its sets in bulk.
    float* DegreeSlot() { return &dom_; }
    const float* DegreeSlot() const { return &dom_; }

    // The value that stands for the set in the average of maxima; fixed at creation.
    float RepresentativeValue() const { return representativeValue_; }

protected:
    FuzzySetBase(float representativeValue, const FuzzyMembership& membership)
        : representativeValue_(representativeValue), membership_(membership) {}

private:
    float dom_ = 0.0f;
    float representativeValue_;
    FuzzyMembership membership_;
};

}  // namespace tanks
