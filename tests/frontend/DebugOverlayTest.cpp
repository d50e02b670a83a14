// The debug overlay in the battle window: F3, Tab, the number keys and a click on a tank
// drive it through the devices, the number keys stop switching weapons while it is open,
// and with every category on it looks as recorded.
#include <vector>

#include "BattleWindowFixture.h"
#include "GoldenImage.h"
#include "SyntheticInput.h"
#include "agent/Tank.h"
#include "arms/weapons/Weapon.h"
#include "arms/weapons/WeaponSystem.h"
#include "frontend/debug/DebugOverlay.h"
#include "ui/UserInput.h"

namespace tanks::frontend::testing {
namespace {

class DebugOverlayTest : public BattleWindowTest {
protected:
    SyntheticInput Devices() { return SyntheticInput(window->Handle()); }
    // A key pressed and let go, one frame each.
    void Press(SDL_Scancode code) {
        Devices().Key(code, true);
        Frame();
        Devices().Key(code, false);
        Frame();
    }
    DebugOverlay& Overlay() { return session->Overlay(); }
    const Tank& Player() const { return *session->View().Player(); }
    // The living tank after `id` in the battle's order.
    int NextLivingAfter(int id) const {
        const std::vector<Tank*>& tanks = session->View().Tanks();
        std::size_t at = 0;
        for (std::size_t i = 0; i < tanks.size(); ++i) {
            if (tanks[i]->ID() == id)
                at = i;
        }
        for (std::size_t n = 1; n <= tanks.size(); ++n) {
            const Tank* tank = tanks[(at + n) % tanks.size()];
            if (tank->IsAlive())
                return tank->ID();
        }
        return -1;
    }
};

TEST_F(DebugOverlayTest, F3TabAndTheNumberKeysDriveTheOverlayNotTheWeapons) {
    Start(0, ControlScheme::Keyboard, false);
    Frame();
    WeaponSystem& weapons = Player().GetWeaponSystem();
    weapons.AddWeapon(ItemType::Shotgun);
    ASSERT_EQ(weapons.CurrentWeapon()->Type(), ItemType::Blaster);
    EXPECT_FALSE(Overlay().IsOpen());
    EXPECT_EQ(Overlay().Mind(), nullptr);

    Press(SDL_SCANCODE_F3);
    ASSERT_TRUE(Overlay().IsOpen());
    // It describes the followed tank, the player's, until told otherwise.
    EXPECT_EQ(Overlay().SelectedId(), Player().ID());
    ASSERT_NE(Overlay().Mind(), nullptr);
    EXPECT_EQ(Overlay().Mind()->tankId, Player().ID());

    const int next = NextLivingAfter(Player().ID());
    Press(SDL_SCANCODE_TAB);
    EXPECT_EQ(Overlay().SelectedId(), next);
    EXPECT_EQ(Overlay().Mind()->tankId, next);
    // The view follows the selected tank, beside the panel on the left.
    const Vector2 onScreen = camera.WorldToScreen(Overlay().Mind()->position);
    EXPECT_GT(onScreen.x, 640.0f);
    EXPECT_LT(onScreen.x, 900.0f);
    EXPECT_NEAR(onScreen.y, 360.0f, 1.0f);

    // 2 toggles the path, and the shotgun (weapon 2) stays in its slot.
    ASSERT_TRUE(Overlay().Categories().Shows(DebugCategory::Path));
    Press(SDL_SCANCODE_2);
    EXPECT_FALSE(Overlay().Categories().Shows(DebugCategory::Path));
    EXPECT_TRUE(Overlay().Categories().Shows(DebugCategory::Brain));
    EXPECT_EQ(weapons.CurrentWeapon()->Type(), ItemType::Blaster);
    Press(SDL_SCANCODE_2);
    EXPECT_TRUE(Overlay().Categories().Shows(DebugCategory::Path));

    // Closed, the overlay leaves the number keys to the game again.
    Press(SDL_SCANCODE_F3);
    EXPECT_FALSE(Overlay().IsOpen());
    Press(SDL_SCANCODE_2);
    EXPECT_EQ(weapons.CurrentWeapon()->Type(), ItemType::Shotgun);
    EXPECT_TRUE(Overlay().Categories().Shows(DebugCategory::Path));
}

TEST_F(DebugOverlayTest, ALeftClickOnATankSelectsItWithoutMovingTheAim) {
    Start(0, ControlScheme::Keyboard, false);
    Frame();
    Press(SDL_SCANCODE_F3);
    Frame();
    // A tank on screen other than the selected one.
    const Tank* picked = nullptr;
    for (const Tank* tank : session->View().Tanks()) {
        const Vector2 at = camera.WorldToScreen(tank->Pos());
        const bool onScreen = at.x > 20 && at.x < 1260 && at.y > 20 && at.y < 700;
        if (tank->IsAlive() && tank->ID() != Overlay().SelectedId() && onScreen)
            picked = tank;
    }
    ASSERT_NE(picked, nullptr);
    const Vector2 at = camera.WorldToScreen(picked->Pos());
    const Vector2 aimBefore = session->Scene().Controls().ShootDirection();
    Devices().Button(SDL_BUTTON_LEFT, static_cast<int>(at.x), static_cast<int>(at.y), true);
    Frame();
    EXPECT_EQ(Overlay().SelectedId(), picked->ID());
    EXPECT_EQ(session->Scene().Controls().ShootDirection(), aimBefore);
    Devices().Button(SDL_BUTTON_LEFT, static_cast<int>(at.x), static_cast<int>(at.y), false);
    Frame();
    EXPECT_EQ(Overlay().SelectedId(), picked->ID());
}

// Where every tank is and how it stands after five seconds of a seeded bot battle in the
// window, with the overlay open (switching tanks and categories as a person would) or not.
struct TankState {
    Vector2 pos;
    Vector2 heading;
    float health;
    bool alive;
    bool operator==(const TankState&) const = default;
};

TEST_F(DebugOverlayTest, TheBattlePlaysTheSameWithTheOverlayOpen) {
    auto play = [this](bool open) {
        Start(0, ControlScheme::Keyboard, true);
        // Open: F3 at once, then every second Tab or 3, each held for a frame.
        for (int i = 0; i < 300; ++i) {
            const SDL_Scancode key = i == 0         ? SDL_SCANCODE_F3
                                     : i % 120 == 0 ? SDL_SCANCODE_TAB
                                                    : SDL_SCANCODE_3;
            if (open && i % 60 == 0)
                Devices().Key(key, true);
            Frame();
            if (open && i % 60 == 0)
                Devices().Key(key, false);
        }
        EXPECT_EQ(Overlay().IsOpen(), open);
        std::vector<TankState> states;
        for (const Tank* tank : session->View().Tanks())
            states.push_back({tank->Pos(), tank->Heading(), tank->Health(), tank->IsAlive()});
        return states;
    };
    const std::vector<TankState> closed = play(false);
    const std::vector<TankState> opened = play(true);
    EXPECT_TRUE(opened == closed);
}

// After five and a half seconds the player's tank, driven by a bot's mind, explores along
// a path with a corner curve, remembers a target it sees and one it only heard, and aims.
TEST_F(DebugOverlayTest, EveryCategoryOnASeededBattleLooksAsRecorded) {
    Start(0, ControlScheme::Keyboard, true);
    Press(SDL_SCANCODE_F3);
    for (int i = 0; i < 328; ++i)
        Frame();
    const MindView* mind = Overlay().Mind();
    ASSERT_NE(mind, nullptr);
    EXPECT_EQ(mind->tankId, Player().ID());
    EXPECT_FALSE(mind->searchNodes.empty());
    EXPECT_FALSE(mind->memory.empty());
    EXPECT_TRUE(mind->hasTarget);
    ExpectRendererMatchesGolden(window->Renderer(), "battle_debug_overlay");
}

}  // namespace
}  // namespace tanks::frontend::testing
