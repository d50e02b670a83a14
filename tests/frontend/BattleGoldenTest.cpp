// Seeded battles drawn at 1280x720 match their committed pictures (within a small
// tolerance). TANKS_UPDATE_GOLDEN=1 writes the pictures instead.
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
        // The tanks' idle shake follows the process's real time, so a few pixels at their
        // edges move between runs; anything drawn wrong changes far more.
        EXPECT_LT(diff.fractionOver, 0.01) << name << " differs; mean " << diff.meanAbsolute;
        EXPECT_LT(diff.meanAbsolute, 1.0) << name;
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
