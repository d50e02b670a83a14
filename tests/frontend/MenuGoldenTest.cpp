// The menus drawn at 1280x720 on the dummy driver match their committed pictures: the
// main menu over its showcase tank, the help panel, the set-up panel in both modes, and
// over a seeded battle the pause menu, the score panel, a match result and a series
// result. TANKS_UPDATE_GOLDEN=1 writes the pictures instead.
#include <imgui.h>

#include <memory>
#include <string>

#include "BattleWindowFixture.h"
#include "GoldenImage.h"
#include "frontend/menu/BattlePanels.h"
#include "frontend/menu/GuiLayer.h"
#include "frontend/menu/MapPreview.h"
#include "frontend/menu/MenuScreen.h"
#include "platform/Preferences.h"
#include "ui/Advertising.h"
#include "ui/IngameMenu.h"

namespace tanks::frontend::testing {
namespace {

class MenuGoldenTest : public BattleWindowTest {
protected:
    void SetUp() override {
        BattleWindowTest::SetUp();
        Preferences::SetMain(std::make_unique<Preferences>());
        gui = GuiLayer::Open(window->Handle(), window->Renderer());
        ASSERT_TRUE(gui);
        preview = std::make_unique<MapPreview>(window->Renderer(), *canvas);
    }
    void TearDown() override {
        screen.reset();
        preview.reset();
        gui.reset();
        Preferences::SetMain(nullptr);
        BattleWindowTest::TearDown();
    }

    // The menu on the record's defaults; `firstRun` opens help.
    void OpenMenu(bool firstRun) {
        Clock::Main().Reset();
        if (!firstRun)
            prefs.SetInt(GameMenu::FirstKey, 1);
        screen = std::make_unique<MenuScreen>(menuSetup, prefs, ads, "org.example.tanks",
                                              ControlScheme::Keyboard, preview.get());
    }
    // Menu frames of a sixtieth of a second each.
    void MenuFrames(int count) {
        for (int i = 0; i < count; ++i) {
            screen->Update(kStep, false);
            screen->DrawBackdrop(*canvas, window->OutputSize());
            canvas->Flush();
            gui->BeginFrame();
            screen->DrawPanels(*gui);
            gui->EndFrame();
        }
    }
    // Battle frames with the in-match panels over them.
    void BattleFrames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
            gui->BeginFrame();
            DrawBattlePanels(*gui, session->Scene().Menu(), session->View());
            gui->EndFrame();
        }
    }
    void Expect(const std::string& name) { ExpectRendererMatchesGolden(window->Renderer(), name); }

    std::unique_ptr<GuiLayer> gui;
    std::unique_ptr<MapPreview> preview;
    Preferences prefs;
    GameSetup menuSetup;
    NoAdvertising ads;
    std::unique_ptr<MenuScreen> screen;
};

TEST_F(MenuGoldenTest, TheMainMenuOverItsShowcaseTank) {
    OpenMenu(false);
    MenuFrames(30);
    Expect("menu_main");
}

TEST_F(MenuGoldenTest, TheHelpPanelOfTheFirstRun) {
    OpenMenu(true);
    MenuFrames(12);
    ASSERT_TRUE(screen->Menu().helpPanelShown);
    Expect("menu_help");
}

TEST_F(MenuGoldenTest, TheSetUpPanelInBothModes) {
    OpenMenu(false);
    screen->Menu().NewGameBtn();
    screen->Menu().ChangeModeAction(static_cast<int>(GameMode::Survival));
    MenuFrames(12);
    ASSERT_TRUE(screen->Menu().setupPanelShown);
    Expect("menu_setup_survival");
    screen->Menu().ChangeModeAction(static_cast<int>(GameMode::TwoSides));
    MenuFrames(4);
    Expect("menu_setup_twosides");
}

TEST_F(MenuGoldenTest, ThePauseMenu) {
    Start(0, ControlScheme::Keyboard, true);
    BattleFrames(60);
    session->Scene().Menu().PauseGameAction();
    BattleFrames(4);
    Expect("battle_pause");
}

TEST_F(MenuGoldenTest, TheScorePanel) {
    Start(0, ControlScheme::Keyboard, true, GameMode::TwoSides);
    BattleFrames(60);
    IngameMenu& menu = session->Scene().Menu();
    menu.ToggleKDPanel(true);
    menu.ShowKD();
    BattleFrames(4);
    Expect("battle_scores");
}

TEST_F(MenuGoldenTest, AMatchResultAndASeriesResult) {
    Start(0, ControlScheme::Keyboard, true);
    BattleFrames(60);
    IngameMenu& menu = session->Scene().Menu();
    menu.ShowMatchResult(true);
    BattleFrames(4);
    Expect("battle_match_result");
    menu.ShowGameResult(-1);
    BattleFrames(4);
    Expect("battle_series_result");
}

}  // namespace
}  // namespace tanks::frontend::testing
