#pragma once
// Compares what the renderer holds with a committed picture in tests/frontend/golden
// (within rounding); TANKS_UPDATE_GOLDEN=1 writes the pictures instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "frontend/ImageCompare.h"
#include "frontend/PngFile.h"
#include "frontend/Screenshot.h"

namespace tanks::frontend::testing {

inline void ExpectRendererMatchesGolden(SDL_Renderer& renderer, const std::string& name) {
    std::string error;
    const std::optional<Image> shot = ReadRendererPixels(renderer, &error);
    ASSERT_TRUE(shot) << error;
    const std::filesystem::path file = std::filesystem::path(TANKS_GOLDEN_DIR) / (name + ".png");
    if (std::getenv("TANKS_UPDATE_GOLDEN") != nullptr) {
        ASSERT_TRUE(WritePng(file, *shot, &error)) << error;
        return;
    }
    const std::optional<Image> golden = ReadPng(file, &error);
    ASSERT_TRUE(golden) << error;
    const ImageDifference diff = CompareImages(*shot, *golden, 24);
    ASSERT_TRUE(diff.sameSize);
    // Every frame is a fixed step on a fresh clock, so a run draws the same picture; the
    // margin is for rounding in another build of the software renderer. One tank or one
    // button drawn out of place differs in more than a thousandth of the pixels.
    EXPECT_LT(diff.fractionOver, 0.001) << name << " differs; mean " << diff.meanAbsolute;
    EXPECT_LT(diff.meanAbsolute, 0.25) << name;
}

}  // namespace tanks::frontend::testing
