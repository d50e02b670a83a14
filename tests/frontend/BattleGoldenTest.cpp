// Seeded battles drawn at 1280x720 match their committed pictures (within rounding).
// TANKS_UPDATE_GOLDEN=1 writes the pictures instead.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BattleWindowFixture.h"
#include "frontend/ImageCompare.h"
#include "frontend/PngFile.h"
#include "frontend/Screenshot.h"

namespace tanks::frontend::testing {
namespace {

class BattleGoldenTest : public BattleWindowTest {
protected:
    void ExpectMatchesGolden(const std::string& name) {
        std::string error;
        const std::optional<Image> shot = ReadRendererPixels(window->Renderer(), &error);
        ASSERT_TRUE(shot) << error;
        const std::filesystem::path file =
            std::filesystem::path(TANKS_GOLDEN_DIR) / (name + ".png");
        if (std::getenv("TANKS_UPDATE_GOLDEN") != nullptr) {
            ASSERT_TRUE(WritePng(file, *shot, &error)) << error;
            return;
        }
        const std::optional<Image> golden = ReadPng(file, &error);
        ASSERT_TRUE(golden) << error;
        const ImageDifference diff = CompareImages(*shot, *golden, 24);
        ASSERT_TRUE(diff.sameSize);
        // Every frame is a fixed step on a fresh clock, so a run draws the same picture;
        // the margin is for rounding in another build of the software renderer. One tank
        // drawn out of place differs in more than a thousandth of the pixels.
        EXPECT_LT(diff.fractionOver, 0.001) << name << " differs; mean " << diff.meanAbsolute;
        EXPECT_LT(diff.meanAbsolute, 0.25) << name;
    }
};

TEST_F(BattleGoldenTest, ASeededBattleOnOpenFieldLooksAsRecorded) {
    Start(0, ControlScheme::Keyboard, true);
    for (int i = 0; i < 420; ++i)
        Frame();
    ExpectMatchesGolden("battle_map0");
}

TEST_F(BattleGoldenTest, ASeededBattleOnTheLitMapLooksAsRecorded) {
    Start(3, ControlScheme::Keyboard, true);
    for (int i = 0; i < 180; ++i)
        Frame();
    ExpectMatchesGolden("battle_map3");
}

}  // namespace
}  // namespace tanks::frontend::testing
