// Seeded battles drawn at 1280x720 match their committed pictures (within rounding).
// TANKS_UPDATE_GOLDEN=1 writes the pictures instead.
#include <string>

#include "BattleWindowFixture.h"
#include "GoldenImage.h"

namespace tanks::frontend::testing {
namespace {

class BattleGoldenTest : public BattleWindowTest {
protected:
    void ExpectMatchesGolden(const std::string& name) {
        ExpectRendererMatchesGolden(window->Renderer(), name);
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
