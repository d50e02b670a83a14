#pragma once
// The main menu as a view-model: the main, help, set-up and loading panels, every control
// of them wired to the shared settings record, and the back key. The front end draws these
// values and forwards clicks and edits; the menu tells its host to quit, open the store
// address or load the battle scene.
//
// Buttons marked "with press delay" go through PressAction(): the input blocker is shown
// and the click plays at once, the action runs after 0.1 s of scaled time (Update).
#include <functional>
#include <string>
#include <string_view>

#include "ui/ButtonPress.h"

namespace tanks {

class GameSetup;
class Preferences;
class SoundManager;
class Advertising;
class MenuHost;

class GameMenu {
public:
    using Action = std::function<void()>;
    static constexpr float PressDelay = 0.1f;  // [Units: scaled seconds]
    static constexpr std::string_view FirstKey = "first";
    static constexpr std::string_view RateAddressFormat = "market://details?id=";

    // `prefs` holds the settings and the "first" mark; `storeId` is the application's
    // identifier in its store (a build setting). The banner advert is asked for and the
    // settings loaded once per run (when `setup` is not initialised yet).
    GameMenu(GameSetup& setup, Preferences& prefs, SoundManager& sounds, Advertising& ads,
             MenuHost& host, std::string storeId);

    // Shows the settings and the main panel; on the first run opens help after the delay.
    void Start();
    // Per frame: a pending press, then the back key.
    void Update(float deltaTime, bool backPressed);

    // ---- Main panel -----------------------------------------------------------------------
    void NewGameBtn();  // with press delay
    void HelpBtn();     // with press delay
    void RateUsBtn();   // with press delay
    void QuitBtn();
    void SoundBtn(bool on);  // the sound switch's face for `on` was clicked: turns it to !on
    void ExitHelpBtn();
    // ---- Set-up panel ---------------------------------------------------------------------
    void ExitSetupBtn();
    void StartGameBtn();  // with press delay
    void IncreaseMapIdxAction();
    void DecreaseMapIdxAction();
    void IncreaseTotalAction();
    void DecreaseTotalAction();
    void IncreaseRedTeamAction();
    void DecreaseRedTeamAction();
    void IncreaseBlueTeamAction();
    void DecreaseBlueTeamAction();
    // The lists, by option index (the enumeration's value).
    void ChangeModeAction(int value);
    void ChangeTeamAction(int value);
    void ChangeGunAction(int value);
    void ChangeDifficultyAction(int value);
    // The toggles.
    void ItemsToggle(bool value);
    void ExpToggle(bool value);
    void FovToggle(bool value);
    void HitAllyToggle(bool value);
    // End of editing the match count: the larger of 1 and the text as an integer; a text
    // that is no integer leaves the count as it was. No click.
    void ChangeMatchAction(std::string_view text);
    // End of editing the name: taken as typed, the empty one too. No click.
    void ChangeUsernameAction(std::string_view text);

    // The address the rate button opens for `storeId`.
    static std::string RateAddress(std::string_view storeId);

    GameSetup& Setup() const { return setup; }

    // ---- What the front end draws --------------------------------------------------------
    bool mainPanelShown = false;
    bool setupPanelShown = false;
    bool helpPanelShown = false;
    bool loadingPanelShown = false;
    bool mainBlockShown = false;
    bool soundOnShown = true;
    bool soundOffShown = false;
    // Which set-up rows the mode shows: the total in Survival, the teams in TwoSides.
    bool totalRowShown = true;
    bool redRowShown = false;
    bool blueRowShown = false;
    bool teamRowShown = false;
    std::string mapIdxText;  // maps numbered 1 to 8
    std::string totalNbText;
    std::string redNbText;
    std::string blueNbText;
    std::string matchNbText;
    std::string usernameText;

private:
    void PressAction(Action action);
    void ShowSettings();
    void ToggleSound(bool on);
    void ReturnToMainMenu();
    void ShowHelp();
    void StartGameAction();
    void Click();

    GameSetup& setup;
    Preferences& prefs;
    SoundManager& sounds;
    Advertising& ads;
    MenuHost& host;
    std::string storeId;
    ButtonPress press;
};

}  // namespace tanks
