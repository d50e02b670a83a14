#include "platform/Noise.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/Random.h"

namespace tanks {
namespace {

// Lattice permutation, doubled so corner lookups never wrap; built once from a fixed seed.
const std::array<std::uint8_t, 512>& Permutation() {
    static const std::array<std::uint8_t, 512> table = [] {
        std::array<std::uint8_t, 256> p{};
        for (int i = 0; i < 256; ++i)
            p[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        Rng rng(0x9e3779b9u);
        rng.Shuffle(std::span<std::uint8_t>(p));
        std::array<std::uint8_t, 512> doubled{};
        for (std::size_t i = 0; i < 512; ++i)
            doubled[i] = p[i & 255u];
        return doubled;
    }();
    return table;
}

float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// Dot product of the corner's gradient (one of eight directions) with (x, y).
float Gradient(std::uint8_t hash, float x, float y) {
    switch (hash & 7u) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// The last few answers of this thread, by the bit patterns of their inputs: every tank's
// shake asks the same handful of points in one frame.
class RecentAnswers {
public:
    static std::uint64_t Key(float x, float y) {
        return (std::uint64_t{std::bit_cast<std::uint32_t>(x)} << 32) |
               std::bit_cast<std::uint32_t>(y);
    }
    const float* Find(std::uint64_t key) const {
        for (std::size_t i = 0; i < filled; ++i) {
            if (keys[i] == key)
                return &values[i];
        }
        return nullptr;
    }
    void Keep(std::uint64_t key, float value) {
        keys[next] = key;
        values[next] = value;
        next = (next + 1) % Size;
        filled = filled < Size ? filled + 1 : Size;
    }

private:
    static constexpr std::size_t Size = 8;
    std::array<std::uint64_t, Size> keys{};
    std::array<float, Size> values{};
    std::size_t next = 0;
    std::size_t filled = 0;
};

float Calculate(float x, float y) {
    const auto& p = Permutation();
    float fx = std::floor(x), fy = std::floor(y);
    auto xi = static_cast<std::size_t>(static_cast<std::int64_t>(fx) & 255);
    auto yi = static_cast<std::size_t>(static_cast<std::int64_t>(fy) & 255);
    float dx = x - fx, dy = y - fy;
    float u = Fade(dx), v = Fade(dy);
    std::uint8_t aa = p[p[xi] + yi], ab = p[p[xi] + yi + 1];
    std::uint8_t ba = p[p[xi + 1] + yi], bb = p[p[xi + 1] + yi + 1];
    float bottom = Lerp(Gradient(aa, dx, dy), Gradient(ba, dx - 1.0f, dy), u);
    float top = Lerp(Gradient(ab, dx, dy - 1.0f), Gradient(bb, dx - 1.0f, dy - 1.0f), u);
    // The raw value lies in [-1, 1]; map it onto [0, 1].
    float n = (Lerp(bottom, top, v) + 1.0f) * 0.5f;
    return n < 0.0f ? 0.0f : (n > 1.0f ? 1.0f : n);
}

}  // namespace

float Noise::Perlin(float x, float y) {
    thread_local RecentAnswers recent;
    const std::uint64_t key = RecentAnswers::Key(x, y);
    if (const float* known = recent.Find(key))
        return *known;
    const float value = Calculate(x, y);
    recent.Keep(key, value);
    return value;
}

}  // namespace tanks
