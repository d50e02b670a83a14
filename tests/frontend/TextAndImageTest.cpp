/*
 * Checks the front end's small readers and measures against answers worked out by hand: UTF-8
 * decoding, image comparison, PNG files and the gamepad dead zone. The image tests share Filled,
 * which builds a flat picture whose single bytes a test then changes, so the expected figures
 * follow from the byte positions. The PNG tests work in a temporary folder of their own and go
 * through real files.
 */
#include <gtest/gtest.h>

#include <string>

#include "frontend/GamepadDevices.h"
#include "frontend/ImageCompare.h"
#include "frontend/PngFile.h"
#include "frontend/Utf8.h"
#include "platform/TempDir.h"

namespace tanks::frontend {
namespace {

// Ends only because Next moves on even over a broken byte, which yields one U+FFFD.
std::u32string Decode(std::string_view text) {
    std::u32string out;
    for (Utf8Reader reader(text); reader.HasMore();)
        out.push_back(reader.Next());
    return out;
}

TEST(Utf8Test, DecodesOneToFourByteCharactersAndReplacesBrokenOnes) {
    struct Case {
        std::string text;
        std::u32string codes;
    };
    const Case cases[] = {
        {"Tank", U"Tank"},
        {"J\xC3\xB6rg", U"J\u00F6rg"},
        {"\xE2\x82\xAC", U"\u20AC"},
        {"\xF0\x9F\x99\x82", U"\U0001F642"},
        {"a\xFFz", U"a\uFFFDz"},
        {"\xC3", U"\uFFFD"},        // cut short
        {"\xE2\x82z", U"\uFFFDz"},  // the z starts a new character
        {"", U""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Decode(c.text), c.codes) << c.text;
}

// Pixels are packed three bytes each, row by row, so channel c of pixel i is rgb[3 * i + c].
Image Filled(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Image image{w, h, {}};
    for (int i = 0; i < w * h; ++i)
        image.rgb.insert(image.rgb.end(), {r, g, b});
    return image;
}

TEST(ImageCompareTest, MeanDifferenceAndShareOfPixelsOverTheThreshold) {
    const Image a = Filled(4, 2, 100, 100, 100);
    Image b = a;
    EXPECT_EQ(CompareImages(a, b, 0).meanAbsolute, 0.0);
    b.rgb[0] = 130;         // pixel 0: one channel off by 30
    b.rgb[3 * 5 + 2] = 95;  // pixel 5: one channel off by 5
    const ImageDifference d = CompareImages(a, b, 10);
    EXPECT_TRUE(d.sameSize);
    // The two changes add up to 30 + 5 = 35, spread over 4 * 2 * 3 = 24 channel values.
    EXPECT_DOUBLE_EQ(d.meanAbsolute, 35.0 / 24.0);
    // One channel over the threshold counts the whole pixel: above 10 that is pixel 0 alone, above
    // 4 it is pixel 5 too.
    EXPECT_DOUBLE_EQ(d.fractionOver, 1.0 / 8.0);
    EXPECT_DOUBLE_EQ(CompareImages(a, b, 4).fractionOver, 2.0 / 8.0);
    // Both pictures hold eight pixels, so comparing byte counts would not tell them apart.
    EXPECT_FALSE(CompareImages(a, Filled(2, 4, 100, 100, 100), 10).sameSize);
}

TEST(PngFileTest, APictureWrittenReadsBackTheSame) {
    testing::TempDir dir;
    Image image = Filled(5, 3, 31, 42, 34);
    // Red of pixel 7, which is row 1, column 2; a flat picture would hide rows or columns that got
    // mixed up.
    image.rgb[3 * 7] = 255;
    std::string error;
    ASSERT_TRUE(WritePng(dir / "shot.png", image, &error)) << error;
    const auto back = ReadPng(dir / "shot.png", &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width, 5);
    EXPECT_EQ(back->height, 3);
    EXPECT_EQ(back->rgb, image.rgb);
    // no temporary file is left beside it
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST(PngFileTest, FailuresSayWhy) {
    testing::TempDir dir;
    std::string error;
    EXPECT_FALSE(WritePng(dir / "empty.png", Image{}, &error));
    EXPECT_NE(error.find("empty.png"), std::string::npos);
    EXPECT_FALSE(ReadPng(dir / "missing.png", &error));
    EXPECT_NE(error.find("missing.png"), std::string::npos);
}

TEST(GamepadDeadZoneTest, SmallDeflectionsReadAsCentredAndTheRestStretches) {
    struct Case {
        Vector2 raw, expected;
    };
    // The zone works on the length of the deflection: (0.1, -0.1) is 0.141 long and reads as zero.
    // Beyond it the rest is stretched, (0.575 - 0.15) / (1 - 0.15) = 0.5, and a length over 1 is
    // cut to 1.
    const Case cases[] = {
        {{0.1f, 0.0f}, {0, 0}},
        {{0.1f, -0.1f}, {0, 0}},
        {{1.0f, 0.0f}, {1, 0}},
        {{0.0f, -0.575f}, {0, -0.5f}},
        {{1.0f, 1.0f}, {0.7071f, 0.7071f}},
    };
    for (const Case& c : cases) {
        const Vector2 out = GamepadDevices::ApplyDeadZone(c.raw, 0.15f);
        EXPECT_NEAR(out.x, c.expected.x, 1e-3f) << c.raw.x << "," << c.raw.y;
        EXPECT_NEAR(out.y, c.expected.y, 1e-3f) << c.raw.x << "," << c.raw.y;
    }
}

}  // namespace
}  // namespace tanks::frontend
