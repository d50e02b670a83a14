// The player's tank driven through the world from the devices, in both control schemes.
#include <gtest/gtest.h>

#include "agent/Tank.h"
#include "arms/projectiles/Projectile.h"
#include "core/BattleFixture.h"
#include "core/World.h"
#include "ui/UserInput.h"

namespace tanks::test {
namespace {

class WorldControlTest : public BattleTest {
protected:
    // The setup is filled before Load, which builds the battle from it. The tanks then stand 5
    // units apart on one vertical line with the player facing right, so turning to the enemy below
    // is a visible change of heading.
    void LoadDuel(ControlType scheme) {
        setup.mode = GameMode::Survival;
        setup.totalPlayer = 2;
        setup.hasItems = false;
        setup.wpType = WpType::Blaster;
        setup.controlType = scheme;
        Load();
        player = scene->GetWorld().UserEntity();
        enemy = scene->GetWorld().Entities()[1];
        player->SetPos({4.5f, 2.5f});
        player->SetHeading({1.0f, 0.0f});
        enemy->SetPos({4.5f, -2.5f});
    }
    int PlayerShots() const {
        int count = 0;
        for (const Projectile* shot : scene->GetWorld().Projectiles()) {
            count += shot->Shooter() == player ? 1 : 0;
        }
        return count;
    }

    // Borrowed from the world of the loaded scene, and null until LoadDuel has run.
    Tank* player = nullptr;
    Tank* enemy = nullptr;
};

TEST_F(WorldControlTest, KeysDriveThePlayersTankDiagonally) {
    LoadDuel(ControlType::Detail);
    const Vector2 start = player->Pos();
    Input::Main().SetKey(Key::W, true);
    Input::Main().SetKey(Key::A, true);
    scene->Frame(0.1f);
    const Vector2 moved = player->Pos() - start;
    // Two keys at once give a direction of length 1, so each axis gets 1/sqrt(2) of the step and a
    // diagonal is no faster than a straight move.
    const float step = player->MaxSpeed() * 0.1f * 0.70710677f;
    EXPECT_NEAR(moved.x, -step, 1e-4f);
    EXPECT_NEAR(moved.y, step, 1e-4f);
}

TEST_F(WorldControlTest, TapOnTheAimStickFiresAtTheNearestSensedEnemy) {
    LoadDuel(ControlType::Instruction);
    RunFor(0.5f);  // the player's vision sweeps and senses the enemy
    // The short push points right while the enemy is straight below, so the heading checked later
    // can only come from aiming at the enemy, not from the stick.
    Input::Main().AimStick().Hold({0.05f, 0.0f});
    Input::Main().AimStick().Release();
    const int before = PlayerShots();
    scene->Frame(1.0f / 60.0f);
    const Vector2 toEnemy = (enemy->Pos() - player->Pos()).Normalized();
    EXPECT_NEAR(player->Heading().x, toEnemy.x, 1e-4f);
    EXPECT_NEAR(player->Heading().y, toEnemy.y, 1e-4f);
    EXPECT_EQ(PlayerShots(), before + 1);
}

TEST_F(WorldControlTest, HoldingTheAimStickTurnsWithoutFiring) {
    LoadDuel(ControlType::Instruction);
    Input::Main().AimStick().Hold({0.0f, 1.0f});
    // Counted while the stick is held, so the same number serves both checks: no shot during the
    // hold, and exactly one in the frame after the release.
    const int before = PlayerShots();
    RunFor(0.5f);
    EXPECT_EQ(player->Heading(), (Vector2{0.0f, 1.0f}));
    EXPECT_EQ(PlayerShots(), before);
    Input::Main().AimStick().Release();
    scene->Frame(1.0f / 60.0f);
    EXPECT_EQ(PlayerShots(), before + 1);
}

}  // namespace
}  // namespace tanks::test
