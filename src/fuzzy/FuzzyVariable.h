#pragma once
// A linguistic variable: named fuzzy sets over a range of valid crisp inputs.
//
// The range starts as [0, 0] and only ever widens to fit the bounds of the sets added, so
// it always includes 0. Sets are kept in the order their names were first added; adding a
// set under a name already used replaces it in place (the replaced set is kept alive, so
// proxies made for it stay valid, but it no longer takes part in the variable).
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzzy/FuzzySetBase.h"
#include "fuzzy/FuzzySetBlock.h"
#include "fuzzy/FzSet.h"

namespace tanks {

// Raised by Fuzzify for an input outside the variable's range.
class FuzzyValueOutOfRange : public std::out_of_range {
public:
    FuzzyValueOutOfRange() : std::out_of_range("value out of range") {}
};

class FuzzyVariable {
public:
    FuzzyVariable() = default;
    FuzzyVariable(const FuzzyVariable&) = delete;
    FuzzyVariable& operator=(const FuzzyVariable&) = delete;

    // Each adds a set with the bounds given (left offset = peak - minBound, right offset =
    // maxBound - peak), widens the range to the bounds and returns a proxy of the set.
    FzSet AddTriangularSet(std::string_view name, float minBound, float peak, float maxBound);
    FzSet AddLeftShoulderSet(std::string_view name, float minBound, float peak, float maxBound);
    FzSet AddRightShoulderSet(std::string_view name, float minBound, float peak, float maxBound);
    FzSet AddSingletonSet(std::string_view name, float minBound, float peak, float maxBound);

    // Writes every set's degree of membership of val (the old degrees are overwritten).
    // Throws FuzzyValueOutOfRange, changing nothing, when val is outside [minRange, maxRange].
    void Fuzzify(float val) {
        if (val < minRange || val > maxRange)
            throw FuzzyValueOutOfRange();
        for (const FuzzySetBlock& block : blocks)
            block.Fuzzify(val);
    }
    // The average of maxima: sum of DOM x representative value over sum of DOM (0 if that is 0).
    float DefuzzifyMaxAv() const;
    // The centroid sampled at numSamples - 1 inner points of the range (0 if numSamples < 2
    // or no sample has any area).
    float DefuzzifyCentroid(int numSamples) const;

    float MinRange() const { return minRange; }
    float MaxRange() const { return maxRange; }
    std::size_t SetCount() const { return memberSets.size(); }
    // The set stored under name; throws std::out_of_range when there is none.
    FuzzySetBase& Set(std::string_view name) const;
    // The i-th set, in the variable's order (i < SetCount()).
    FuzzySetBase& Member(std::size_t i) const { return *memberSets[i]; }
    // Changes whenever a set is added or replaced.
    std::uint64_t Revision() const { return revision; }

private:
    FzSet Store(std::string_view name, std::unique_ptr<FuzzySetBase> set, float minBound,
                float maxBound);
    void AdjustRangeToFit(float min, float max);
    void RebuildBlocks();

    // The sets in the order their names were first added, and their names at the same index.
    std::vector<std::unique_ptr<FuzzySetBase>> memberSets;
    std::vector<std::string> setNames;
    std::vector<std::unique_ptr<FuzzySetBase>> replacedSets;
    float minRange = 0.0f;
    float maxRange = 0.0f;
    std::uint64_t revision = 0;
    // The member sets again, four to a block, for Fuzzify; unused lanes write into spare.
    std::vector<FuzzySetBlock> blocks;
    float spare = 0.0f;
};

}  // namespace tanks
