#pragma once
// The membership function of a fuzzy set, in the one form that all four shapes share: a
// rising side that ends at a split point and a falling side that starts after it, each
// either a straight slope or flat at 1, and 0 outside both. Whether each outer bound
// belongs to the set is folded into the bound once (an included bound is moved one float
// outwards), so a degree costs two comparisons per side and no branch.
#include <cmath>
#include <limits>

namespace tanks {

// The numbers of a membership function. V is float for one set, or a vector of floats for
// several sets at once (then Mask is the matching vector of integer masks).
template <class V, class Mask>
struct FuzzyMembershipData {
    V lowOpen;    // the rising side needs val > lowOpen
    V leftBound;  // peak - left, where the rising slope starts
    V split;      // the rising side ends here (included), the falling side starts after
    V highOpen;   // the falling side needs val < highOpen
    V riseSlope;  // 1 / left, or 0 on a flat side
    V riseBase;   // 0, or 1 on a flat side
    V fallSlope;  // -1 / right, or 0 on a flat side
    Mask oneAtZero;
};

// The degree of membership of val. Sloped sides are the plain formulas:
// (1 / left) x (val - (peak - left)) rising and (-1 / right) x (val - peak) + 1 falling;
// a flat side is 0 x (...) + 1, which is exactly 1. Written as selects, so for vectors it
// compiles without a branch, and each lane gives exactly the degree of the scalar form.
template <class V, class Mask>
V FuzzyDegree(V val, const FuzzyMembershipData<V, Mask>& m) {
    const V zero{};
    const V one = zero + 1.0f;
    const auto rising = (val > m.lowOpen) & (val <= m.split);
    const auto falling = (val > m.split) & (val < m.highOpen);
    const V rise = m.riseSlope * (val - m.leftBound) + m.riseBase;
    const V fall = m.fallSlope * (val - m.split) + 1.0f;
    V dom = falling ? fall : zero;
    dom = rising ? rise : dom;
    return (m.oneAtZero & (val == 0.0f)) ? one : dom;
}

class FuzzyMembership {
public:
    // Rises from peak - left (excluded) to the peak, falls to peak + right (excluded).
    static FuzzyMembership Triangle(float peak, float left, float right) {
        FuzzyMembership m(peak, left, right);
        m.data.riseSlope = 1.0f / left;
        m.data.riseBase = 0.0f;
        m.data.fallSlope = -1.0f / right;
        return m;
    }
    // 1 from peak - left (included) to the peak, falls to peak + right (excluded).
    static FuzzyMembership LeftShoulder(float peak, float left, float right) {
        FuzzyMembership m(peak, left, right);
        m.data.lowOpen = Below(m.data.leftBound);
        m.data.fallSlope = -1.0f / right;
        return m;
    }
    // Rises from peak - left (excluded) to the peak, 1 up to peak + right (included).
    static FuzzyMembership RightShoulder(float peak, float left, float right) {
        FuzzyMembership m(peak, left, right);
        m.data.riseSlope = 1.0f / left;
        m.data.riseBase = 0.0f;
        m.data.highOpen = Above(peak + right);
        return m;
    }
    // 1 from mid - left to mid + right, both included; it has no special case at 0.
    static FuzzyMembership Singleton(float mid, float left, float right) {
        FuzzyMembership m(mid, left, right);
        m.data.lowOpen = Below(m.data.leftBound);
        m.data.split = mid + right;  // the whole set is its flat rising side
        m.data.highOpen = m.data.split;
        m.data.oneAtZero = false;
        return m;
    }

    float Of(float val) const { return FuzzyDegree(val, data); }
    const FuzzyMembershipData<float, bool>& Data() const { return data; }

private:
    // Flat on both sides with both bounds excluded; the named shapes adjust from here.
    FuzzyMembership(float peak, float left, float right)
        : data{peak - left, peak - left, peak, peak + right, 0.0f, 1.0f, 0.0f,
               // A set with a zero offset is 1 at the value 0 (every such set peaks there).
               left == 0.0f || right == 0.0f} {}

    static float Below(float bound) {
        return std::nextafter(bound, -std::numeric_limits<float>::infinity());
    }
    static float Above(float bound) {
        return std::nextafter(bound, std::numeric_limits<float>::infinity());
    }

    FuzzyMembershipData<float, bool> data;
};

}  // namespace tanks
