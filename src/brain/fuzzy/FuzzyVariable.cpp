/*
 * Turns one crisp number into degrees of membership in named fuzzy sets, and those degrees back
 * into a crisp number. Adding a set also widens the range that bounds both the accepted input and
 * the centroid's samples. Fuzzify() stores a degree in each set and the two defuzzifiers only read
 * them, so the sets must be added first and the degrees filled before a result is taken.
 */
#include "brain/fuzzy/FuzzyVariable.h"

#include <algorithm>

#include "brain/fuzzy/FuzzySetLeftShoulder.h"
#include "brain/fuzzy/FuzzySetRightShoulder.h"
#include "brain/fuzzy/FuzzySetSingleton.h"
#include "brain/fuzzy/FuzzySetTriangle.h"

namespace tanks {

FzSet FuzzyVariable::AddTriangularSet(std::string_view name, float minBound, float peak,
                                      float maxBound) {
    // The set takes offsets from its peak, not bounds: 25, 50, 100 become a left offset of 25 and
    // a right one of 50.
    return Store(name, std::make_unique<FuzzySetTriangle>(peak, peak - minBound, maxBound - peak),
                 minBound, maxBound);
}

FzSet FuzzyVariable::AddLeftShoulderSet(std::string_view name, float minBound, float peak,
                                        float maxBound) {
    return Store(name,
                 std::make_unique<FuzzySetLeftShoulder>(peak, peak - minBound, maxBound - peak),
                 minBound, maxBound);
}

FzSet FuzzyVariable::AddRightShoulderSet(std::string_view name, float minBound, float peak,
                                         float maxBound) {
    return Store(name,
                 std::make_unique<FuzzySetRightShoulder>(peak, peak - minBound, maxBound - peak),
                 minBound, maxBound);
}

FzSet FuzzyVariable::AddSingletonSet(std::string_view name, float minBound, float peak,
                                     float maxBound) {
    return Store(name, std::make_unique<FuzzySetSingleton>(peak, peak - minBound, maxBound - peak),
                 minBound, maxBound);
}

FzSet FuzzyVariable::Store(std::string_view name, std::unique_ptr<FuzzySetBase> set, float minBound,
                           float maxBound) {
    // Taken before the moves below empty the pointer; the set itself stays where it is on the
    // heap.
    FuzzySetBase& stored = *set;
    auto it = std::find_if(memberSets_.begin(), memberSets_.end(),
                           [name](const auto& entry) { return entry.first == name; });
    if (it != memberSets_.end()) {
        // A set replaced under the same name is kept alive, so references to it stay valid, but it
        // is no longer fuzzified or defuzzified.
        replacedSets_.push_back(std::move(it->second));
        it->second = std::move(set);
    } else {
        memberSets_.emplace_back(std::string(name), std::move(set));
    }
    AdjustRangeToFit(minBound, maxBound);
    return FzSet(stored);
}

// The range only grows: replacing a set by a narrower one leaves the old extent in place.
void FuzzyVariable::AdjustRangeToFit(float min, float max) {
    if (min < minRange_)
        minRange_ = min;
    if (max > maxRange_)
        maxRange_ = max;
}

FuzzySetBase& FuzzyVariable::Set(std::string_view name) const {
    for (const auto& [setName, set] : memberSets_) {
        if (setName == name)
            return *set;
    }
    throw std::out_of_range("no fuzzy set named " + std::string(name));
}

void FuzzyVariable::Fuzzify(float val) {
    // Checked before any set is touched, so a rejected value leaves the previous degrees intact.
    // Both ends of the range are accepted.
    if (val < minRange_ || val > maxRange_)
        throw FuzzyValueOutOfRange();
    for (auto& entry : memberSets_)
        entry.second->SetDOM(entry.second->CalculateDOM(val));
}

float FuzzyVariable::DefuzzifyMaxAv() const {
    float bottom = 0.0f;
    float top = 0.0f;
    for (const auto& entry : memberSets_) {
        bottom += entry.second->DOM();
        // Weighted by degree: 0.25 at value 20 and 0.75 at value 60 give (5 + 45) / 1 = 50.
        top += entry.second->DOM() * entry.second->RepresentativeValue();
    }
    return bottom == 0.0f ? 0.0f : top / bottom;
}

float FuzzyVariable::DefuzzifyCentroid(int numSamples) const {
    if (numSamples < 2)
        return 0.0f;
    const float step = (maxRange_ - minRange_) / static_cast<float>(numSamples);
    float area = 0.0f;
    float moment = 0.0f;
    // Only inner points are sampled: a range of 0 to 100 with 10 samples visits 10, 20 and so on
    // to 90.
    for (int i = 1; i < numSamples; ++i) {
        const float x = minRange_ + step * static_cast<float>(i);
        for (const auto& entry : memberSets_) {
            // Each curve is cut off at its set's stored degree; where sets overlap, both
            // contributions count.
            const float c = std::min(entry.second->CalculateDOM(x), entry.second->DOM());
            area += c;
            moment += c * x;
        }
    }
    return area == 0.0f ? 0.0f : moment / area;
}

}  // namespace tanks
