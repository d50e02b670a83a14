#include "platform/Random.h"

namespace tanks {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kDefaultStream = 1442695040888963407ULL;
// The seed of the shared source until someone calls Random::Seed.
constexpr std::uint32_t kDefaultSeed = 0x5eed1234u;

}  // namespace

Rng::Rng(std::uint64_t seed) : increment(kDefaultStream | 1u) {
    NextUInt();
    state += seed;
    NextUInt();
}

std::uint32_t Rng::NextUInt() {
    std::uint64_t old = state;
    state = old * kMultiplier + increment;
    auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rot) | (xorShifted << ((32u - rot) & 31u));
}

float Rng::Value() {
    // 24 random bits over 2^24 - 1 steps: every float of the grid, 0 and 1 included.
    constexpr std::uint32_t kSteps = (1u << 24) - 1u;
    std::uint32_t bits = NextUInt() >> 8;
    return static_cast<float>(bits) / static_cast<float>(kSteps);
}

float Rng::Range(float min, float max) {
    float v = min + (max - min) * Value();
    // Rounding may step just past an end; keep the result inside the closed range.
    float lo = min < max ? min : max;
    float hi = min < max ? max : min;
    return v < lo ? lo : (v > hi ? hi : v);
}

int Rng::Range(int min, int max) {
    if (max <= min)
        return min;
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    std::uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    std::uint32_t draw = NextUInt();
    while (draw >= limit)
        draw = NextUInt();
    return static_cast<int>(static_cast<std::int64_t>(min) + draw % span);
}

Rng& Random::Source() {
    static Rng source(kDefaultSeed);
    return source;
}

void Random::Seed(std::uint32_t seed) {
    Source() = Rng(seed);
}

float Random::Value() {
    return Source().Value();
}

float Random::Range(float min, float max) {
    return Source().Range(min, max);
}

int Random::Range(int min, int max) {
    return Source().Range(min, max);
}

std::int32_t Random::NextInt32() {
    return static_cast<std::int32_t>(Source().NextUInt());
}

Rng Random::NewGenerator() {
    return Rng(Source().NextUInt());
}

}  // namespace tanks
