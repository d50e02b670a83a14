#pragma once
// A size in whole pixels (a window, a renderer output, an image).
namespace tanks::frontend {

struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelSize&) const = default;
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
};

}  // namespace tanks::frontend
