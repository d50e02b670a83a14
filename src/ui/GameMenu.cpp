/*
 * Turns clicks and edits into changes of the shared settings record and copies the results into
 * the texts and panel flags the front end draws. The constructor has the record initialised from
 * the preferences, and Start then shows it, so Start comes second. Delayed buttons leave their
 * action with PressAction; a later Update runs it and lifts the blocker. Edits change the record
 * at once, but this menu calls its Save only when a game is started.
 */
#include "ui/GameMenu.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "arms/sound/SoundManager.h"
#include "core/GameSetup.h"
#include "platform/Preferences.h"
#include "ui/Advertising.h"
#include "ui/MenuHost.h"

namespace tanks {

GameMenu::GameMenu(GameSetup& shared, Preferences& store, SoundManager& soundManager,
                   Advertising& adverts, MenuHost& menuHost, std::string storeIdentifier)
    : setup(shared),
      prefs(store),
      sounds(soundManager),
      ads(adverts),
      host(menuHost),
      storeId(std::move(storeIdentifier)) {
    ads.ShowBanner();
    setup.Init(prefs);
}

void GameMenu::Start() {
    ShowSettings();
    // Goes through the list handler so that the rows shown match the loaded mode; this plays a
    // click too.
    ChangeModeAction(static_cast<int>(setup.mode));
    mainPanelShown = true;
    setupPanelShown = false;
    loadingPanelShown = false;
    helpPanelShown = false;
    const bool on = sounds.HasSound();
    soundOnShown = on;
    soundOffShown = !on;
    sounds.Clear();
    sounds.CheckBg();
    // The mark is stored and flushed before help is asked for, so help opens by itself only while
    // the mark is missing or 0.
    if (prefs.GetInt(FirstKey, 0) == 0) {
        prefs.SetInt(FirstKey, 1);
        prefs.Flush();
        HelpBtn();
    }
}

void GameMenu::ShowSettings() {
    // The index counts from 0 and the text from 1: index 0 shows as "1".
    mapIdxText = std::to_string(setup.mapIdx + 1);
    totalNbText = std::to_string(setup.totalPlayer);
    redNbText = std::to_string(setup.redTeamNb);
    blueNbText = std::to_string(setup.blueTeamNb);
    matchNbText = std::to_string(setup.totalMatch);
    usernameText = setup.username;
}

void GameMenu::Update(float deltaTime, bool backPressed) {
    if (press.Waiting()) {
        // True only on the call that ran the action, so the blocker stays up until the action has
        // finished.
        if (press.Update(deltaTime))
            mainBlockShown = false;
        return;  // the blocker takes the back key as well
    }
    if (!backPressed)
        return;
    // Back leaves the set-up panel for the main one and quits from the main one. With help open
    // both flags are false, so the key does nothing.
    if (setupPanelShown)
        ReturnToMainMenu();
    else if (mainPanelShown)
        host.Quit();
}

void GameMenu::PressAction(Action action) {
    // Begin is asked first, so a refused press neither raises the blocker nor clicks.
    if (!press.Begin(std::move(action), PressDelay))
        return;  // the blocker is up: no other press meanwhile
    mainBlockShown = true;
    Click();
}

void GameMenu::Click() {
    sounds.PlayBtnClick();
}

void GameMenu::NewGameBtn() {
    PressAction([this] {
        mainPanelShown = false;
        setupPanelShown = true;
    });
}

void GameMenu::HelpBtn() {
    PressAction([this] { ShowHelp(); });
}

void GameMenu::ShowHelp() {
    helpPanelShown = true;
    mainPanelShown = false;
}

// Acts at once, without the delay and blocker that opening help goes through.
void GameMenu::ExitHelpBtn() {
    helpPanelShown = false;
    mainPanelShown = true;
    Click();
}

void GameMenu::ExitSetupBtn() {
    ReturnToMainMenu();
    Click();
}

void GameMenu::ReturnToMainMenu() {
    mainPanelShown = true;
    setupPanelShown = false;
}

void GameMenu::RateUsBtn() {
    PressAction([this] { host.OpenAddress(RateAddress(storeId)); });
}

std::string GameMenu::RateAddress(std::string_view id) {
    return std::string(RateAddressFormat) + std::string(id);
}

void GameMenu::QuitBtn() {
    host.Quit();
    Click();
}

void GameMenu::SoundBtn(bool on) {
    ToggleSound(!on);
    Click();  // silent when the sound was just switched off
}

void GameMenu::ToggleSound(bool on) {
    sounds.SetHasSound(on);
    soundOnShown = on;
    soundOffShown = !on;
}

void GameMenu::StartGameBtn() {
    PressAction([this] { StartGameAction(); });
}

void GameMenu::StartGameAction() {
    ads.HideBanner();
    ads.ShowInterstitial();
    loadingPanelShown = true;
    // Saved before the host is called, because the battle scene is loaded for the settings just
    // saved.
    setup.Save(prefs);
    host.LoadScene(setup.SceneIndex());
}

void GameMenu::IncreaseMapIdxAction() {
    setup.IncreaseMapIdx();
    // Read back from the record after the step, so the text shows whatever value the record
    // settled on. The other step buttons do the same.
    mapIdxText = std::to_string(setup.mapIdx + 1);
    Click();
}

void GameMenu::DecreaseMapIdxAction() {
    setup.DecreaseMapIdx();
    mapIdxText = std::to_string(setup.mapIdx + 1);
    Click();
}

void GameMenu::IncreaseTotalAction() {
    setup.IncreaseTotalPlayer();
    totalNbText = std::to_string(setup.totalPlayer);
    Click();
}

void GameMenu::DecreaseTotalAction() {
    setup.DecreaseTotalPlayer();
    totalNbText = std::to_string(setup.totalPlayer);
    Click();
}

void GameMenu::IncreaseRedTeamAction() {
    setup.IncreaseRedPlayer();
    redNbText = std::to_string(setup.redTeamNb);
    Click();
}

void GameMenu::DecreaseRedTeamAction() {
    setup.DecreaseRedPlayer();
    redNbText = std::to_string(setup.redTeamNb);
    Click();
}

void GameMenu::IncreaseBlueTeamAction() {
    setup.IncreaseBluePlayer();
    blueNbText = std::to_string(setup.blueTeamNb);
    Click();
}

void GameMenu::DecreaseBlueTeamAction() {
    setup.DecreaseBluePlayer();
    blueNbText = std::to_string(setup.blueTeamNb);
    Click();
}

void GameMenu::ChangeModeAction(int value) {
    // The option index is forced into range before the cast: 5 becomes 1 and -1 becomes 0. The
    // other lists clamp in the same way, with 2 as the top where there are three options.
    setup.mode = static_cast<GameMode>(std::clamp(value, 0, 1));
    const bool twoSides = setup.mode == GameMode::TwoSides;
    totalRowShown = !twoSides;
    redRowShown = twoSides;
    blueRowShown = twoSides;
    teamRowShown = twoSides;
    Click();
}

void GameMenu::ChangeTeamAction(int value) {
    setup.team = static_cast<Team>(std::clamp(value, 0, 1));
    Click();
}

void GameMenu::ChangeGunAction(int value) {
    setup.wpType = static_cast<WpType>(std::clamp(value, 0, 2));
    Click();
}

void GameMenu::ChangeDifficultyAction(int value) {
    setup.difficulty = static_cast<GameDifficulty>(std::clamp(value, 0, 2));
    Click();
}

void GameMenu::ItemsToggle(bool value) {
    setup.hasItems = value;
    Click();
}

void GameMenu::ExpToggle(bool value) {
    setup.hasExp = value;
    Click();
}

void GameMenu::FovToggle(bool value) {
    setup.hasFOV = value;
    Click();
}

void GameMenu::HitAllyToggle(bool value) {
    setup.canHitAlly = value;
    Click();
}

void GameMenu::ChangeMatchAction(std::string_view text) {
    // Trims blanks at both ends. For a text of blanks only, the first search finds nothing and the
    // view becomes empty; the second search then gives npos, and npos + 1 wraps to 0, which keeps
    // it empty.
    const auto first = text.find_first_not_of(" \t");
    text = first == std::string_view::npos ? std::string_view() : text.substr(first);
    text = text.substr(0, text.find_last_not_of(" \t") + 1);
    // from_chars does not accept a leading plus, so one is dropped here: "+3" is read as 3.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number that fits an int: "3x" stops before the end and a too large
    // number sets the error, and both keep the old count. "0" and "-4" are valid integers and are
    // raised to 1.
    if (error == std::errc() && ptr == end && !text.empty())
        setup.totalMatch = std::max(1, value);
    // Rewritten even after a rejected edit, so the field goes back to the count still in force.
    matchNbText = std::to_string(setup.totalMatch);
}

void GameMenu::ChangeUsernameAction(std::string_view text) {
    setup.username = std::string(text);
    usernameText = setup.username;
}

}  // namespace tanks
