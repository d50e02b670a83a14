/*
 * Builds fuzzy sets from absolute bounds, keeps them under their names and turns their degrees
 * back into one crisp number. The Add methods convert bounds to offsets and hand the new set to
 * Store, which widens the range and regroups the sets into the blocks that Fuzzify runs over. The
 * defuzzify methods read whatever degrees the sets hold at that moment, so those must be written
 * first, by Fuzzify or by rules acting through the proxies.
 */
#include "fuzzy/FuzzyVariable.h"

#include <algorithm>

#include "fuzzy/FuzzySetLeftShoulder.h"
#include "fuzzy/FuzzySetRightShoulder.h"
#include "fuzzy/FuzzySetSingleton.h"
#include "fuzzy/FuzzySetTriangle.h"

namespace tanks {

FzSet FuzzyVariable::AddTriangularSet(std::string_view name, float minBound, float peak,
                                      float maxBound) {
    return Store(name, std::make_unique<FuzzySetTriangle>(peak, peak - minBound, maxBound - peak),
                 minBound, maxBound);
}

FzSet FuzzyVariable::AddLeftShoulderSet(std::string_view name, float minBound, float peak,
                                        float maxBound) {
    // Bounds 0 and 150 with peak 25 give offsets 25 and 125, and a representative value of 25 -
    // 12.5 = 12.5.
    return Store(name,
                 std::make_unique<FuzzySetLeftShoulder>(peak, peak - minBound, maxBound - peak),
                 minBound, maxBound);
}

FzSet FuzzyVariable::AddRightShoulderSet(std::string_view name, float minBound, float peak,
                                         float maxBound) {
    // Bounds 150 and 500 with peak 300 give offsets 150 and 200, and a representative value of 300
    // + 100 = 400.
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
    // Taken before the pointer is moved away; the set itself stays at the same address, so the
    // proxy returned below refers to the stored object.
    FuzzySetBase& stored = *set;
    auto it = std::find(setNames.begin(), setNames.end(), name);
    if (it != setNames.end()) {
        auto& slot = memberSets[static_cast<std::size_t>(it - setNames.begin())];
        // Proxies hold plain pointers to the old set, so it is parked here instead of destroyed.
        replacedSets.push_back(std::move(slot));
        slot = std::move(set);
    } else {
        setNames.emplace_back(name);
        memberSets.push_back(std::move(set));
    }
    // A replaced set's bounds are not taken back, so the range can stay wider than the current
    // sets need.
    AdjustRangeToFit(minBound, maxBound);
    ++revision;
    // The blocks reflect the previous members; without this a new set would get no degree from
    // Fuzzify.
    RebuildBlocks();
    return FzSet(stored);
}

void FuzzyVariable::RebuildBlocks() {
    blocks.clear();
    for (std::size_t i = 0; i < memberSets.size(); ++i) {
        // A new block opens each time the last one is full: with four lanes, five sets give two
        // blocks, the second with one lane used.
        if (i % FuzzySetBlock::Lanes == 0)
            blocks.emplace_back(spare);
        blocks.back().Add(*memberSets[i]);
    }
}

// Starting from [0, 0], bounds 10 and 40 give [0, 40], because 10 is not below the current
// minimum.
void FuzzyVariable::AdjustRangeToFit(float min, float max) {
    if (min < minRange)
        minRange = min;
    if (max > maxRange)
        maxRange = max;
}

FuzzySetBase& FuzzyVariable::Set(std::string_view name) const {
    auto it = std::find(setNames.begin(), setNames.end(), name);
    if (it != setNames.end())
        return *memberSets[static_cast<std::size_t>(it - setNames.begin())];
    throw std::out_of_range("no fuzzy set named " + std::string(name));
}

// Degrees 0.25 and 0.75 with representative values 10 and 50 give (2.5 + 37.5) / 1 = 40.
float FuzzyVariable::DefuzzifyMaxAv() const {
    float bottom = 0.0f;
    float top = 0.0f;
    for (const auto& set : memberSets) {
        bottom += set->DOM();
        top += set->DOM() * set->RepresentativeValue();
    }
    return bottom == 0.0f ? 0.0f : top / bottom;
}

float FuzzyVariable::DefuzzifyCentroid(int numSamples) const {
    if (numSamples < 2)
        return 0.0f;
    // Over [0, 100] with 5 samples the step is 20 and the points are 20, 40, 60 and 80; both ends
    // are left out.
    const float step = (maxRange - minRange) / static_cast<float>(numSamples);
    float area = 0.0f;
    float moment = 0.0f;
    for (int i = 1; i < numSamples; ++i) {
        const float x = minRange + step * static_cast<float>(i);
        for (const auto& set : memberSets) {
            // Each set's shape is cut off at its current degree. The cut shapes are summed, not
            // merged, so where sets overlap both count.
            const float c = std::min(set->CalculateDOM(x), set->DOM());
            area += c;
            moment += c * x;
        }
    }
    return area == 0.0f ? 0.0f : moment / area;
}

}  // namespace tanks
