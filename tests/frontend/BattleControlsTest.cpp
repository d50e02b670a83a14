// The battle played through the devices: synthesised SDL keyboard and mouse events drive
// the player's tank, and so does a virtual gamepad.
#include "BattleWindowFixture.h"
#include "SyntheticInput.h"
#include "agent/Tank.h"
#include "arms/projectiles/Projectile.h"
#include "arms/weapons/Weapon.h"
#include "arms/weapons/WeaponSystem.h"
#include "frontend/GamepadDevices.h"
#include "frontend/TouchSticks.h"
#include "frontend/menu/BattlePanels.h"
#include "frontend/menu/GuiLayer.h"
#include "ui/IngameMenu.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace tanks::frontend::testing {
namespace {

// Adds shortcuts for driving and watching the player's tank. The input helpers only queue an
// event; the battle sees it once the next Frame() drains the queue through the translator, so a
// step that needs a result runs at least one frame after it.
class BattleControlsTest : public BattleWindowTest {
protected:
    // Needs Start() first, since the tank belongs to the session that Start() makes.
    const Tank& Player() const {
        const Tank* player = session->View().Player();
        EXPECT_NE(player, nullptr);
        return *player;
    }
    // Compares shooters by pointer, so shots the bots fire meanwhile do not count.
    bool PlayerShotInFlight() const {
        for (const Projectile* shot : session->View().Projectiles()) {
            if (shot->Shooter() == session->View().Player())
                return true;
        }
        return false;
    }
    // The window is opened by SetUp, after the fixture is made.
    SyntheticInput Devices() { return SyntheticInput(window->Handle()); }
    void Key(SDL_Scancode code, bool down) { Devices().Key(code, down); }
    void MouseTo(int x, int y) { Devices().MouseTo(x, y); }
    void RightButton(int x, int y, bool down) { Devices().Button(SDL_BUTTON_RIGHT, x, y, down); }
    void Button(Uint8 button, int x, int y, bool down) { Devices().Button(button, x, y, down); }
};

TEST_F(BattleControlsTest, KeysAndTheMouseMoveAimAndFireThePlayersTank) {
    // The last argument keeps the bot from driving the player's tank, which leaves it to the
    // devices.
    Start(0, ControlScheme::Keyboard, false);
    Frame();
    // Aim: the turret turns toward the map point under the pointer.
    const int mouseX = 1100, mouseY = 260;
    MouseTo(mouseX, mouseY);
    // 90 frames of 1/60 s give the turret a second and a half to come round.
    for (int i = 0; i < 90; ++i)
        Frame();
    // The pointer is fixed in pixels, so its map point is taken through the camera as it stands
    // after those frames, not before them.
    const Vector2 aimPoint =
        camera.ScreenToWorld({static_cast<float>(mouseX), static_cast<float>(mouseY)});
    const Vector2 toAim = (aimPoint - Player().Pos()).Normalized();
    // For unit vectors a dot product above 0.99 means within about 8 degrees.
    EXPECT_GT(Vector2::Dot(Player().Heading(), toAim), 0.99f);
    // Rules out an earlier shot, so the one seen below must come from the click.
    EXPECT_FALSE(PlayerShotInFlight());

    // Fire: a right click.
    RightButton(mouseX, mouseY, true);
    // Press and release go in separate frames, so a whole update runs with the button down.
    Frame();
    RightButton(mouseX, mouseY, false);
    Frame();
    EXPECT_TRUE(PlayerShotInFlight());

    // Move: W drives the tank up the map.
    const Vector2 start = Player().Pos();
    Key(SDL_SCANCODE_W, true);
    for (int i = 0; i < 40; ++i)
        Frame();
    Key(SDL_SCANCODE_W, false);
    Frame();
    EXPECT_GT(Player().Pos().y - start.y, 0.5f);
    // A nearly constant x shows that W drives along the map's own axis.
    EXPECT_NEAR(Player().Pos().x, start.x, 0.05f);
}

TEST_F(BattleControlsTest, AClickOnAWeaponButtonNeitherFiresNorMovesTheAim) {
    Start(0, ControlScheme::Keyboard, false);
    Frame();
    const HudWidget* button = nullptr;
    for (std::size_t i = 0; i < session->Layout().Count(); ++i) {
        // There is no break, so the last weapon button in the layout is the one used.
        if (session->Layout().Widget(i).action == HudAction::Weapon)
            button = &session->Layout().Widget(i);
    }
    ASSERT_NE(button, nullptr);
    // Aim somewhere first, then take the pointer onto the button and click there.
    MouseTo(1100, 260);
    for (int i = 0; i < 90; ++i)
        Frame();
    // Taken once the turret has had time to settle, so that a later turn can only come from the
    // pointer on the button.
    const Vector2 heading = Player().Heading();
    const Vector2 c = button->Centre();
    MouseTo(static_cast<int>(c.x), static_cast<int>(c.y));
    Frame();
    RightButton(static_cast<int>(c.x), static_cast<int>(c.y), true);
    Frame();
    RightButton(static_cast<int>(c.x), static_cast<int>(c.y), false);
    // Half a second, long enough for a turret that followed the pointer to show it.
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_FALSE(PlayerShotInFlight());
    // Stricter than the aiming test: 0.999 allows about 2.6 degrees.
    EXPECT_GT(Vector2::Dot(Player().Heading(), heading), 0.999f);
}

// The in-match menu's ImGui widgets take the pointer first, as the game routes events: a
// click on the scores button opens the score panel (after the press delay) and neither
// fires nor turns the turret.
TEST_F(BattleControlsTest, AClickOnAMenuWidgetIsTheMenusAndNeverFiresOrAims) {
    Start(0, ControlScheme::Keyboard, false);
    std::unique_ptr<GuiLayer> gui = GuiLayer::Open(window->Handle(), window->Renderer());
    ASSERT_TRUE(gui);
    // Stands in for Frame(): the translator gets just the events the GUI layer did not take, and
    // the panels are drawn after the canvas is flushed so that they lie over the battle.
    auto frame = [&] {
        translator.BeginFrame();
        Drain([&](const SDL_Event& e) {
            if (!gui->Handle(e))
                translator.Handle(e);
        });
        session->Update(kStep);
        session->Draw(*canvas, nullptr);
        canvas->Flush();
        gui->BeginFrame();
        DrawBattlePanels(*gui, session->Scene().Menu(), session->View());
        gui->EndFrame();
    };
    MouseTo(1100, 260);
    for (int i = 0; i < 90; ++i)
        frame();
    const Vector2 heading = Player().Heading();
    // ImGui knows a window by name only after it has been drawn, so this lookup must follow the
    // frames above.
    const ImGuiWindow* panel = ImGui::FindWindowByName("##scoresButton");
    ASSERT_NE(panel, nullptr);
    const int x = static_cast<int>(panel->Pos.x + panel->Size.x * 0.5f);
    const int y = static_cast<int>(panel->Pos.y + panel->Size.y * 0.5f);
    MouseTo(x, y);
    // ImGui works out what is hovered as a frame begins, so the pointer rests on the button before
    // any press.
    frame();
    frame();
    EXPECT_TRUE(gui->WantsPointer());
    // The right button is the one that fires in the battle and the left is the one ImGui widgets
    // answer to by default, so both are tried.
    for (const Uint8 button : {SDL_BUTTON_RIGHT, SDL_BUTTON_LEFT}) {
        Button(button, x, y, true);
        frame();
        Button(button, x, y, false);
        frame();
    }
    // 12 frames, 0.2 s, let the press delay run out.
    for (int i = 0; i < 12; ++i)
        frame();
    EXPECT_TRUE(session->Scene().Menu().kdPanelShown);
    EXPECT_FALSE(PlayerShotInFlight());
    EXPECT_GT(Vector2::Dot(Player().Heading(), heading), 0.999f);
    gui.reset();
}

TEST_F(BattleControlsTest, AFingerTapOnAWeaponButtonChoosesItAndNeitherAimsNorFires) {
    TouchSticks sticks(Input::Main().MoveStick(), Input::Main().AimStick());
    sticks.SetLayout(TouchSticks::LayoutFor(window->OutputSize()));
    // The translator belongs to the fixture and outlives the local sticks, so the last line of the
    // test takes this pointer back.
    translator.SetTouchSticks(&sticks, true);
    Start(0, ControlScheme::Touch, false);
    Frame();
    WeaponSystem& weapons = Player().GetWeaponSystem();
    // Another weapon is put in hand first; otherwise choosing the Blaster would change nothing
    // that could be checked.
    weapons.AddWeapon(ItemType::Shotgun);
    weapons.ChangeWeapon(ItemType::Shotgun);
    ASSERT_EQ(weapons.CurrentWeapon()->Type(), ItemType::Shotgun);
    Frame();
    const HudWidget* blaster = nullptr;
    for (std::size_t i = 0; i < session->Layout().Count(); ++i) {
        const HudWidget& widget = session->Layout().Widget(i);
        if (widget.action == HudAction::Weapon &&
            widget.weapon == static_cast<int>(ItemType::Blaster))
            blaster = &widget;
    }
    ASSERT_NE(blaster, nullptr);
    const Vector2 heading = Player().Heading();
    const Vector2 at = blaster->Centre();
    // SDL gives finger positions as fractions of the window, so pixels are divided by the output
    // size: x 640 of 1280 becomes 0.5. Both events carry the same finger id, which makes them one
    // tap.
    auto finger = [&](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = 7;
        e.tfinger.x = at.x / static_cast<float>(window->OutputSize().width);
        e.tfinger.y = at.y / static_cast<float>(window->OutputSize().height);
        Devices().Push(e);
    };
    finger(SDL_FINGERDOWN);
    Frame();
    finger(SDL_FINGERUP);
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(weapons.CurrentWeapon()->Type(), ItemType::Blaster);
    EXPECT_FALSE(sticks.IsHeld(TouchSticks::Stick::Aim));
    EXPECT_FALSE(PlayerShotInFlight());
    EXPECT_GT(Vector2::Dot(Player().Heading(), heading), 0.999f);
    translator.SetTouchSticks(nullptr, false);
}

// A gamepad made in software: SDL sees it as plugged in.
class VirtualGamepad {
public:
    // A failed attach gives a negative index and leaves the handle null, which IsPlugged()
    // reports.
    VirtualGamepad() {
        const int index =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index >= 0)
            joystick = SDL_JoystickOpen(index);
    }
    // Detaching takes a device index, which can shift as devices come and go, so the pad is found
    // again by its instance id. The id is read before the close, while the handle is still valid.
    ~VirtualGamepad() {
        if (joystick == nullptr)
            return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
        SDL_JoystickClose(joystick);
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id)
                SDL_JoystickDetachVirtual(i);
        }
    }
    bool IsPlugged() const { return joystick != nullptr; }
    // The value runs from -32768 to 32767 and takes effect at the next SDL_JoystickUpdate().
    void Axis(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick, axis, value);
    }

private:
    SDL_Joystick* joystick = nullptr;
};

TEST_F(BattleControlsTest, AGamepadMovesWithTheLeftStickAndFiresWithTheTrigger) {
    // The dummy window never has the focus; SDL then hides the pads' input unless told.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    GamepadDevices pads(Input::Main());
    VirtualGamepad pad;
    ASSERT_TRUE(pad.IsPlugged()) << SDL_GetError();
    Start(0, ControlScheme::Gamepad, false);
    // Like Frame() without the drawing. The joystick update comes before the drain so that new
    // axis values arrive as events in the same frame, and the trigger reaches the battle as an
    // argument to Update().
    auto padFrame = [&] {
        translator.BeginFrame();
        SDL_JoystickUpdate();
        Drain([&](const SDL_Event& e) {
            if (!pads.Handle(e))
                translator.Handle(e);
        });
        pads.Update();
        session->Update(kStep, pads.RightTrigger());
    };
    // The pad's arrival is itself an event, so one frame must pass before it counts as connected.
    padFrame();
    ASSERT_TRUE(Input::Main().Pad().IsConnected());

    const Vector2 start = Player().Pos();
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    for (int i = 0; i < 40; ++i)
        padFrame();
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    padFrame();
    EXPECT_GT(Player().Pos().x - start.x, 0.5f);

    pad.Axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    for (int i = 0; i < 30; ++i)
        padFrame();
    // Half a second of aiming with the right stick alone must not fire.
    EXPECT_FALSE(PlayerShotInFlight());
    pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    padFrame();
    padFrame();
    EXPECT_TRUE(PlayerShotInFlight());
    EXPECT_GT(Player().Heading().x, 0.9f);  // aimed along the right stick
}

}  // namespace
}  // namespace tanks::frontend::testing
