#pragma once
// The main menu on screen: the showcase tank behind, and the main, help, set-up and
// loading panels of the menu's view-model drawn with Dear ImGui over it. Every control is
// an ImGui widget, so the keyboard (arrows, Enter, Escape) and a gamepad reach each one as
// well as the mouse.
//
// The screen is the menu's host: it asks the game for a battle, the watch mode or to quit
// through the flags it raises, and opens the store address with SDL_OpenURL (a failure is
// ignored).
#include <array>
#include <optional>
#include <string>

#include "arms/sound/SoundManager.h"
#include "frontend/Canvas.h"
#include "frontend/ControlScheme.h"
#include "frontend/PixelSize.h"
#include "ui/GameMenu.h"
#include "ui/MenuHost.h"

namespace tanks {
class Advertising;
class GameSetup;
class Preferences;
}  // namespace tanks

namespace tanks::frontend {

class GuiLayer;
class MapPreview;

class MenuScreen final : public MenuHost {
public:
    // `storeId` goes into the rate address; `scheme` is the stored control scheme;
    // `preview` draws the chosen map's picture (none without it).
    MenuScreen(GameSetup& setup, Preferences& prefs, Advertising& ads, std::string storeId,
               ControlScheme scheme, MapPreview* preview = nullptr);
    MenuScreen(const MenuScreen&) = delete;
    MenuScreen& operator=(const MenuScreen&) = delete;

    // Per frame: the press delay and the back key (Escape, or a gamepad's B).
    void Update(float seconds, bool backPressed);
    // The showcase tank, then (between the layer's BeginFrame and EndFrame) the panels.
    void DrawBackdrop(Canvas& canvas, PixelSize screen) const;
    void DrawPanels(const GuiLayer& gui);

    bool QuitRequested() const { return quit; }
    // The battle scene to load, once Start was pressed and the settings saved.
    std::optional<int> SceneRequested() const { return scene; }
    // The player asked to watch the bots play a battle on the present settings.
    bool WatchRequested() const { return watch; }
    ControlScheme Scheme() const { return scheme; }
    GameMenu& Menu() { return menu; }
    SoundManager& Sounds() { return sounds; }

    // MenuHost
    void Quit() override { quit = true; }
    void OpenAddress(std::string_view address) override;
    void LoadScene(int sceneIndex) override { scene = sceneIndex; }

private:
    void MainPanel(const GuiLayer& gui);
    void HelpPanel(const GuiLayer& gui);
    void SetupPanel(const GuiLayer& gui);
    void SettingRows();
    void MapAndSwitches();
    void LoadingPanel(const GuiLayer& gui);
    void CopyTexts();

    SoundManager sounds;
    GameMenu menu;
    Preferences& prefs;
    ControlScheme scheme;
    MapPreview* preview;
    float time = 0.0f;
    bool quit = false;
    bool watch = false;
    std::optional<int> scene;
    bool focusPanel = true;  // a panel just opened: its first control takes the focus
    const void* shownPanel = nullptr;
    std::array<char, 16> matchBuffer{};
    std::array<char, 64> nameBuffer{};
};

}  // namespace tanks::frontend
