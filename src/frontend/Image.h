#pragma once
// An RGB picture, 8 bits a channel, rows from the top (screenshots, golden images).
#include <array>
#include <cstdint>
#include <vector>

namespace tanks::frontend {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3 bytes

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    // The pixel at (x, y); [Limit: inside the image]
    std::array<std::uint8_t, 3> At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

}  // namespace tanks::frontend
