#pragma once
// A fuzzy set: a membership function over crisp values plus the current degree of
// membership (DOM) that fuzzification writes and the rules read and raise.

namespace tanks {

class FuzzySetBase {
public:
    virtual ~FuzzySetBase() = default;
    FuzzySetBase(const FuzzySetBase&) = delete;
    FuzzySetBase& operator=(const FuzzySetBase&) = delete;

    // The membership of a crisp value, in [0, 1].
    virtual float CalculateDOM(float val) const = 0;

    float DOM() const { return dom_; }
    void SetDOM(float val) { dom_ = val; }
    // Raises the degree to val when val is larger.
    // (Written as a select so the rules fire without data-dependent branches.)
    void OrWithDOM(float val) { dom_ = val > dom_ ? val : dom_; }
    void ClearDOM() { dom_ = 0.0f; }

    // The value that stands for the set in the average of maxima; fixed at creation.
    float RepresentativeValue() const { return representativeValue_; }

protected:
    explicit FuzzySetBase(float representativeValue) : representativeValue_(representativeValue) {}

private:
    float dom_ = 0.0f;
    float representativeValue_;
};

}  // namespace tanks
