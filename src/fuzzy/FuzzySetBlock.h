#pragma once
// Up to four sets of one variable laid out side by side, so that fuzzifying a value computes
// their four degrees at once, without a branch or a virtual call, and writes each into its
// set. Unused lanes write into a spare float of the variable.
#include <cstddef>
#include <cstdint>

#include "fuzzy/FuzzyMembership.h"
#include "fuzzy/FuzzySetBase.h"

namespace tanks {

class FuzzySetBlock {
public:
    static constexpr std::size_t Lanes = 4;

    // A block whose every lane writes into spare until a set is put there.
    explicit FuzzySetBlock(float& spare);

    // Puts set into the next free lane (at most Lanes sets).
    void Add(FuzzySetBase& set);

    // Sets every set's degree to its membership of val.
    void Fuzzify(float val) const {
        using Floats = FuzzyLanes::Floats;
        const Floats dom = FuzzyDegree(Floats{} + val, data);
        for (std::size_t i = 0; i < Lanes; ++i)
            *targets[i] = dom[i];
    }

private:
    struct FuzzyLanes {
        using Floats = float __attribute__((vector_size(16)));
        using Masks = std::int32_t __attribute__((vector_size(16)));
    };

    FuzzyMembershipData<FuzzyLanes::Floats, FuzzyLanes::Masks> data{};
    float* targets[Lanes];
    std::size_t count = 0;
};

}  // namespace tanks
