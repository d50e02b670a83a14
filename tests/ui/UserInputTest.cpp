// The player's controls: the keyboard and mouse scheme, the two sticks, the weapon
// buttons and keys.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "ui/UserInput.h"
#include "ui/WeaponInfoButton.h"

namespace tanks {
namespace {

// Each test gets a new fixture. Tests set raw device state, call Frame() and check what the
// controls report, while `selected` logs, in order, the indexes passed to the weapon callback.
class UserInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The five buttons and their labels exist before Init runs. Tests later read child 0 as
        // the name, so the order of the two AddChild calls matters.
        for (int i = 0; i <= 4; ++i) {
            auto button = std::make_unique<SceneObject>("Button");
            button->AddChild(std::make_unique<SceneObject>("Name"));
            button->AddChild(std::make_unique<SceneObject>("Ammo"));
            buttons.AddChild(std::move(button));
        }
        input.Init();
        input.SwitchWeapons([this](int idx) { selected.push_back(idx); });
    }
    // One frame: the devices as set, then the controls read them.
    void Frame() {
        // The controls read before BeginFrame moves the devices on, so a press set just before
        // Frame() counts as new in that call and as merely held in the next.
        input.UpdateGame();
        devices.BeginFrame();
    }

    // Members are built in declaration order, so `devices` and `buttons` must stay above `input`,
    // whose constructor takes both.
    Input devices;
    SceneObject buttons{"WeaponButtons"};
    UserInput input{devices, &buttons};
    std::vector<int> selected;
};

TEST_F(UserInputTest, KeysMoveAlongTheNormalisedSumWithVerticalKeysExclusive) {
    struct Case {
        std::vector<Key> held;
        Vector2 expected;
    };
    // One over the square root of two: W with A sums to (-1, 1), of length 1.414, so each part
    // becomes 0.7071 in size.
    const float d = 0.70710677f;
    // Opposite keys don't cancel: W wins over S and A wins over D. With no key held the result is
    // plain zero, so the zero-length sum needs its own handling.
    const std::vector<Case> cases = {{{Key::W}, {0.0f, 1.0f}},
                                     {{Key::S}, {0.0f, -1.0f}},
                                     {{Key::W, Key::A}, {-d, d}},
                                     {{Key::S, Key::D}, {d, -d}},
                                     {{Key::W, Key::S}, {0.0f, 1.0f}},
                                     {{Key::A, Key::D}, {-1.0f, 0.0f}},
                                     {{}, {0.0f, 0.0f}}};
    for (const Case& c : cases) {
        // All cases share one fixture, so keys held by the previous case must be cleared first.
        devices.Reset();
        for (Key key : c.held) {
            devices.SetKey(key, true);
        }
        Frame();
        EXPECT_EQ(input.MoveDirection(), c.expected) << c.held.size() << " keys";
    }
}

TEST_F(UserInputTest, RightClickFiresOncePerClick) {
    devices.SetMouseButton(MouseButton::Right, true);
    Frame();
    EXPECT_TRUE(input.Shooting());
    Frame();  // still held
    EXPECT_FALSE(input.Shooting());
    // The release gets its own frame, so the controls see the button up before the second press.
    devices.SetMouseButton(MouseButton::Right, false);
    Frame();
    devices.SetMouseButton(MouseButton::Right, true);
    Frame();
    EXPECT_TRUE(input.Shooting());
}

TEST_F(UserInputTest, PointerAimsAtTheWorldPointUnderIt) {
    input.SetScreenToWorld([](Vector2 screen) {
        return Vector2{screen.x / 10.0f, -screen.y / 10.0f};
    });
    // The mapping divides by 10 and flips y, so (30, 50) becomes (3, -5). The aim is that point as
    // it stands, not scaled to unit length.
    devices.SetPointer({30.0f, 50.0f});
    Frame();
    EXPECT_EQ(input.ShootDirection(), (Vector2{3.0f, -5.0f}));
}

TEST_F(UserInputTest, NumberKeysSelectTheFirstWeaponKindPressed) {
    // Num3 is set first, yet Num2 wins: the lower key takes priority, and the index equals the
    // digit.
    devices.SetKey(Key::Num3, true);
    devices.SetKey(Key::Num2, true);
    Frame();
    EXPECT_EQ(selected, std::vector<int>{2});
    EXPECT_EQ(input.WpIndex(), 2);
    Frame();  // held keys select nothing more
    EXPECT_EQ(selected.size(), 1u);
    // Num2 and Num3 are still down here, so only the new press may count.
    devices.SetKey(Key::Num4, true);
    Frame();
    EXPECT_EQ(input.WpIndex(), 4);
}

TEST_F(UserInputTest, AimStickTurnsWhileHeldAndFiresOnceOnRelease) {
    input.controlType = ControlType::Instruction;
    devices.MoveStick().Hold({0.0f, 0.5f});
    devices.AimStick().Hold({0.6f, 0.0f});
    Frame();
    EXPECT_FALSE(input.Shooting());
    EXPECT_EQ(input.ShootDirection(), (Vector2{0.6f, 0.0f}));
    EXPECT_EQ(input.MoveDirection(), (Vector2{0.0f, 0.5f}));
    // No frame runs between this hold and the release, so the shot must use the stick's last
    // direction, not the (0.6, 0) read a frame earlier.
    devices.AimStick().Hold({0.0f, -0.8f});
    devices.AimStick().Release();
    Frame();
    EXPECT_TRUE(input.Shooting());
    EXPECT_EQ(input.ShootDirection(), (Vector2{0.0f, -0.8f}));  // the direction at release
    Frame();
    EXPECT_FALSE(input.Shooting());
}

TEST_F(UserInputTest, WeaponButtonsShowNamesAndRounds) {
    const auto& weapons = input.Weapons();
    // ASSERT stops the test here on a wrong count, before the indexing below can run past the end.
    ASSERT_EQ(weapons.size(), 5u);
    EXPECT_EQ(buttons.Child(1)->Child(0)->Text(), "Blaster");
    EXPECT_EQ(buttons.Child(4)->Child(0)->Text(), "RailGun");
    EXPECT_EQ(weapons[0]->AmmoText(), "");
    EXPECT_EQ(weapons[2]->AmmoText(), "0");
    input.UpdateInfo(2, 17);
    input.UpdateInfo(1, -1);
    // Index 0 shows no rounds, so its text stays empty even when given 5. Elsewhere a negative
    // count is printed as it is.
    input.UpdateInfo(0, 5);
    EXPECT_EQ(weapons[2]->AmmoText(), "17");
    EXPECT_EQ(weapons[1]->AmmoText(), "-1");
    EXPECT_EQ(weapons[0]->AmmoText(), "");
    input.ResetInfo();
    for (std::size_t i = 1; i < weapons.size(); ++i) {
        EXPECT_EQ(weapons[i]->AmmoText(), "0");
    }
}

TEST_F(UserInputTest, WeaponButtonClickSelectsItsIndex) {
    // A click reports through the same callback as the number keys, with no Frame() needed.
    input.Weapons()[3]->Click();
    EXPECT_EQ(input.WpIndex(), 3);
    EXPECT_EQ(selected, std::vector<int>{3});
}

TEST_F(UserInputTest, CameraButtonsRunTheirActions) {
    int next = 0;
    int prev = 0;
    input.NextPlayerAction([&next] { ++next; });
    input.PrevPlayerAction([&prev] { ++prev; });
    input.ClickNextBot();
    // Unequal click counts make the test fail if the two actions are swapped.
    input.ClickNextBot();
    input.ClickPrevBot();
    EXPECT_EQ(next, 2);
    EXPECT_EQ(prev, 1);
}

}  // namespace
}  // namespace tanks
