// A player's first evening, in a window with synthesised keys and text, routed as the game
// routes them (the menus' widgets first): the settings folder is empty, so help opens by
// itself; closing it, a new game is set up (mode, number of tanks, a name holding markup
// characters) and started; the battle runs; Escape pauses, the score panel opens
// and closes, the game resumes; the pause menu's quit comes back to the main menu, and the
// settings file holds every choice.
#include <imgui.h>
#include <imgui_internal.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "BattleWindowFixture.h"
#include "SyntheticInput.h"
#include "frontend/menu/BattlePanels.h"
#include "frontend/menu/GuiLayer.h"
#include "frontend/menu/MapPreview.h"
#include "frontend/menu/MenuScreen.h"
#include "platform/Preferences.h"
#include "ui/Advertising.h"
#include "ui/IngameMenu.h"

namespace tanks::frontend::testing {
namespace {

class MenuJourneyTest : public BattleWindowTest {
protected:
    void SetUp() override {
        BattleWindowTest::SetUp();
        folder = std::filesystem::path(TANKS_TEST_CONFIG_DIR) / "journey";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Preferences::SetMain(Preferences::OpenFile(folder / "preferences.txt"));
        gui = GuiLayer::Open(window->Handle(), window->Renderer());
        ASSERT_TRUE(gui);
        preview = std::make_unique<MapPreview>(window->Renderer(), *canvas);
        Clock::Main().Reset();
        Config::ResetBotNames();
    }
    void TearDown() override {
        screen.reset();
        session.reset();
        preview.reset();
        gui.reset();
        Preferences::SetMain(nullptr);
        BattleWindowTest::TearDown();
    }

    void OpenMenu() {
        screen = std::make_unique<MenuScreen>(journeySetup, Preferences::Main(), ads,
                                              "org.example.tanks", ControlScheme::Keyboard,
                                              preview.get());
    }
    void StartFromMenu() {
        BattleOptions options;
        options.lockstepPaths = true;
        options.advertising = &ads;
        const ControlScheme scheme = screen->Scheme();
        screen.reset();
        Input::Main().Reset();
        session =
            std::make_unique<BattleSession>(journeySetup, options, scheme, Input::Main(), camera);
    }
    // Frames of a sixtieth of a second: the events, then the menu or the battle.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            translator.BeginFrame();
            bool back = false;
            Drain([&](const SDL_Event& e) {
                if (screen && e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE &&
                    !ImGui::GetIO().WantTextInput)
                    back = true;
                if (gui->Handle(e) || screen)
                    return;
                if (e.type == SDL_KEYDOWN && e.key.keysym.sym != SDLK_ESCAPE &&
                    PanelsTakeKeys(session->Scene().Menu()))
                    return;
                translator.Handle(e);
            });
            if (screen)
                MenuFrame(back);
            else
                BattleFrame();
        }
    }
    void MenuFrame(bool back) {
        screen->Update(kStep, back);
        screen->DrawBackdrop(*canvas, window->OutputSize());
        canvas->Flush();
        gui->BeginFrame();
        screen->DrawPanels(*gui);
        gui->EndFrame();
        if (screen->SceneRequested())
            StartFromMenu();
    }
    void BattleFrame() {
        session->Update(kStep);
        session->Draw(*canvas, nullptr);
        canvas->Flush();
        gui->BeginFrame();
        DrawBattlePanels(*gui, session->Scene().Menu(), session->View());
        gui->EndFrame();
        if (session->QuitRequested()) {
            session.reset();
            OpenMenu();
        }
    }
    // A key pressed and let go, and the frames for a press delay to run out.
    void Tap(SDL_Scancode code, int framesAfter = 2) {
        SyntheticInput keys(window->Handle());
        keys.Key(code, true);
        Frames(1);
        keys.Key(code, false);
        Frames(framesAfter);
    }
    // A left click at the middle of the bottom row of panel `id` (its right half when
    // `right`): where the set-up panel's Start stands.
    void ClickBottom(const char* id, bool right) {
        const ImGuiWindow* panel = ImGui::FindWindowByName(id);
        ASSERT_NE(panel, nullptr) << id;
        const float pad = ImGui::GetStyle().WindowPadding.y + ImGui::GetFrameHeight() * 0.5f;
        const int x = static_cast<int>(panel->Pos.x + panel->Size.x * (right ? 0.75f : 0.25f));
        const int y = static_cast<int>(panel->Pos.y + panel->Size.y - pad);
        SyntheticInput mouse(window->Handle());
        mouse.MouseTo(x, y);
        Frames(2);
        mouse.Button(SDL_BUTTON_LEFT, x, y, true);
        Frames(1);
        mouse.Button(SDL_BUTTON_LEFT, x, y, false);
        Frames(2);
    }
    GameMenu& Menu() { return screen->Menu(); }
    std::string SettingsFile() const {
        std::ifstream in(folder / "preferences.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder;
    std::unique_ptr<GuiLayer> gui;
    std::unique_ptr<MapPreview> preview;
    std::unique_ptr<MenuScreen> screen;
    GameSetup journeySetup;
    NoAdvertising ads;
};

TEST_F(MenuJourneyTest, FromAFreshStartThroughABattleAndBackToTheMenu) {
    // 1. An empty settings folder: help opens after the press delay; Space closes it.
    OpenMenu();
    Frames(12);
    ASSERT_TRUE(Menu().helpPanelShown);
    EXPECT_NE(SettingsFile().find("\"first\" 1"), std::string::npos) << SettingsFile();
    Tap(SDL_SCANCODE_SPACE);
    ASSERT_TRUE(Menu().mainPanelShown);

    // 2. New game (the focused first button), then the set-up panel.
    Tap(SDL_SCANCODE_SPACE, 10);
    ASSERT_TRUE(Menu().setupPanelShown);
    // The mode list has the focus: open it, take the option above (Survival), close it.
    ASSERT_EQ(journeySetup.mode, GameMode::TwoSides);
    Tap(SDL_SCANCODE_SPACE);
    Tap(SDL_SCANCODE_UP);
    Tap(SDL_SCANCODE_SPACE);
    ASSERT_EQ(journeySetup.mode, GameMode::Survival);
    ASSERT_TRUE(Menu().totalRowShown);
    // Down to the tanks stepper's left arrow: one fewer; right to its right arrow: two more.
    Tap(SDL_SCANCODE_DOWN);
    Tap(SDL_SCANCODE_SPACE);
    EXPECT_EQ(journeySetup.totalPlayer, 4);
    Tap(SDL_SCANCODE_RIGHT);
    Tap(SDL_SCANCODE_SPACE);
    Tap(SDL_SCANCODE_SPACE);
    EXPECT_EQ(journeySetup.totalPlayer, 6);
    // Down past the gun, the difficulty and the matches to the name: Space starts editing
    // (all of it selected), the typed name replaces it, Return ends the editing.
    for (int i = 0; i < 4; ++i)
        Tap(SDL_SCANCODE_DOWN);
    Tap(SDL_SCANCODE_SPACE);
    ASSERT_TRUE(ImGui::GetIO().WantTextInput) << "the name field is not being edited";
    SyntheticInput(window->Handle()).Text("<color=#FF0000>Zed</color>");
    Frames(2);
    Tap(SDL_SCANCODE_RETURN);
    EXPECT_EQ(journeySetup.username, "<color=#FF0000>Zed</color>");

    // 3. Start: the settings are saved and the battle runs.
    ClickBottom("##setup", true);
    Frames(10);
    ASSERT_TRUE(session) << "the battle did not start";
    EXPECT_EQ(session->View().Settings().totalPlayer, 6);
    Frames(120);

    // 4. Escape pauses; the pause menu's Scores (three down from Resume) opens the score
    // panel; Escape closes it, and again resumes.
    Tap(SDL_SCANCODE_ESCAPE);
    IngameMenu& menu = session->Scene().Menu();
    ASSERT_TRUE(menu.pausePanelShown);
    EXPECT_FLOAT_EQ(Clock::Main().TimeScale(), 0.0f);
    for (int i = 0; i < 3; ++i)
        Tap(SDL_SCANCODE_DOWN);
    Tap(SDL_SCANCODE_SPACE, 10);
    ASSERT_TRUE(menu.kdPanelShown);
    EXPECT_EQ(menu.scoreRows.size(), 6u);
    Tap(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(menu.kdPanelShown);
    Tap(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(menu.pausePanelShown);
    EXPECT_FLOAT_EQ(Clock::Main().TimeScale(), 1.0f);
    Frames(30);

    // 5. Pause again and quit to the menu (four down from Resume).
    Tap(SDL_SCANCODE_ESCAPE);
    for (int i = 0; i < 4; ++i)
        Tap(SDL_SCANCODE_DOWN);
    Tap(SDL_SCANCODE_SPACE, 10);
    ASSERT_TRUE(screen) << "not back at the menu";
    EXPECT_TRUE(Menu().mainPanelShown);
    const std::string file = SettingsFile();
    EXPECT_NE(file.find("\"mode\" 0"), std::string::npos) << file;
    EXPECT_NE(file.find("\"totalPlayer\" 6"), std::string::npos) << file;
    EXPECT_NE(file.find("<color=#FF0000>Zed</color>"), std::string::npos) << file;
}

}  // namespace
}  // namespace tanks::frontend::testing
