#pragma once
// Random numbers for the whole game.
//
// `Rng` is a small deterministic generator (PCG32): the same seed gives the same
// sequence on every machine and library version. `Random` is the one shared source
// that game logic draws from; seeding it (`Random::Seed`) makes a whole battle repeat
// exactly. Shuffles use fresh generators seeded from the shared source
// (`Random::NewGenerator`). The shared source belongs to the frame thread.
#include <cstdint>
#include <span>
#include <utility>

namespace tanks {

class Rng {
public:
    explicit Rng(std::uint64_t seed = 0);

    // The next raw 32-bit value.
    std::uint32_t NextUInt();
    // A uniform float in [0, 1], both ends included.
    float Value();
    // A uniform float in [min, max], both ends included.
    float Range(float min, float max);
    // A uniform integer in [min, max); min when max <= min.
    int Range(int min, int max);

    // Shuffles in place: for i from the last index down to 1, swaps entry i with a
    // uniformly drawn entry k, 0 <= k <= i.
    template <class T>
    void Shuffle(std::span<T> items) {
        for (std::size_t i = items.size(); i-- > 1;) {
            auto k = static_cast<std::size_t>(Range(0, static_cast<int>(i) + 1));
            std::swap(items[i], items[k]);
        }
    }

private:
    std::uint64_t state = 0;
    std::uint64_t increment = 0;
};

class Random {
public:
    // Restarts the shared source from `seed`.
    static void Seed(std::uint32_t seed);
    // A uniform float in [0, 1].
    static float Value();
    // A uniform float in [min, max], both ends included.
    static float Range(float min, float max);
    // A uniform integer in [min, max); min when max <= min.
    static int Range(int min, int max);
    // A random 32-bit signed integer.
    static std::int32_t NextInt32();
    // A fresh generator seeded with a random 32-bit integer from the shared source.
    static Rng NewGenerator();
    // The shared source itself.
    static Rng& Source();
};

}  // namespace tanks
