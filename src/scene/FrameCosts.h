#pragma once
// What the frames of a headless series cost on this machine, by how many tanks were
// alive when each frame began: a crowded arena costs far more than the drawn-out end of
// a match, so a whole-run speed alone says little. The median of each group comes from a
// fixed histogram of one-percent steps, so a series of any length keeps the same memory.
#include <array>
#include <cstdint>
#include <vector>

namespace tanks {

class FrameCosts {
public:
    enum class Crowd { TenOrMore, FourToNine, ThreeOrFewer };
    static constexpr int CrowdCount = 3;

    FrameCosts();

    static Crowd CrowdOf(int tanksAlive);
    // One frame that began with `tanksAlive` tanks and took `microseconds` [Units: µs].
    void Add(int tanksAlive, double microseconds);

    std::int64_t Frames(Crowd crowd) const;
    // [Units: µs] The median frame of the group, within one percent; 0 without frames.
    double MedianMicroseconds(Crowd crowd) const;

private:
    static int Bin(double microseconds);
    static double BinCentre(int bin);

    std::array<std::vector<std::int64_t>, CrowdCount> bins;
    std::array<std::int64_t, CrowdCount> frames{};
};

}  // namespace tanks
