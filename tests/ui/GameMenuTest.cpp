// The main menu: the first run's help, the wrapping steppers, the mode rows, the match
// count and name, the back key, the press delay, the sound switch, the scene a start
// loads and the adverts it asks for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordingAdvertising.h"
#include "arms/sound/SoundManager.h"
#include "core/GameSetup.h"
#include "platform/Preferences.h"
#include "ui/GameMenu.h"
#include "ui/MenuHost.h"

namespace tanks {
namespace {

// Drives a GameMenu by calling its button methods directly and reading its public flags and texts,
// with no scene loaded. Button presses and typed values change the shared GameSetup, the
// Preferences and the panel flags; requests that leave the menu end up in the recording host and
// the recording adverts. A delayed press takes effect only in a later Update, so the tests put
// Wait between such a press and its check. The fixture's setup, stores and recorders outlive each
// menu, so a second Open within one test shows what the first menu left behind.
class RecordingHost final : public MenuHost {
public:
    void Quit() override { ++quits; }
    void OpenAddress(std::string_view address) override { addresses.emplace_back(address); }
    void LoadScene(int sceneIndex) override { scenes.push_back(sceneIndex); }

    int quits = 0;
    std::vector<std::string> addresses;
    std::vector<int> scenes;
};

class GameMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This store is separate from the prefs member: the sound test reads its key back through
        // Preferences::Main(), while the first-run mark and the saved settings are read through
        // prefs.
        Preferences::SetMain(std::make_unique<Preferences>());  // the sound switch's store
        prefs.SetInt(GameMenu::FirstKey, 1);                    // not the first run
    }
    // Runs before the fixture's members are destroyed, so the menu and the sound manager are still
    // alive when the main store is taken away.
    void TearDown() override { Preferences::SetMain(nullptr); }

    // A menu made and started as the menu scene does.
    GameMenu& Open() {
        // The assignment destroys the previous menu, so a reference returned by an earlier Open
        // dangles from here on and must not be used again.
        menu = std::make_unique<GameMenu>(setup, prefs, sounds, ads, host, "org.example.tanks");
        menu->Start();
        return *menu;
    }
    // Lets the press delay run out.
    void Wait(float seconds = GameMenu::PressDelay + 0.01f) { menu->Update(seconds, false); }

    GameSetup setup;
    Preferences prefs;
    SoundManager sounds;
    RecordingAdvertising ads;
    RecordingHost host;
    // Being declared last, the menu is destroyed first, before the objects its constructor was
    // handed.
    std::unique_ptr<GameMenu> menu;
};

TEST_F(GameMenuTest, TheFirstRunOpensHelpAfterTheDelayAndMarksIt) {
    // SetUp has stored 1 under this key; deleting it gives the state of a player who has never
    // opened the menu.
    prefs.DeleteKey(GameMenu::FirstKey);
    GameMenu& m = Open();
    EXPECT_TRUE(m.mainPanelShown);
    EXPECT_TRUE(m.mainBlockShown);
    // 0.05 s is still inside the delay; the next 0.06 s brings the total to 0.11 s and opens the
    // help.
    m.Update(0.05f, false);
    EXPECT_FALSE(m.helpPanelShown);
    m.Update(0.06f, false);
    EXPECT_TRUE(m.helpPanelShown);
    EXPECT_FALSE(m.mainPanelShown);
    EXPECT_FALSE(m.mainBlockShown);
    EXPECT_EQ(prefs.GetInt(GameMenu::FirstKey), 1);

    // Same prefs, now holding the mark, so the second menu must stay on its main panel even after
    // the delay. The reference m is dead from here.
    GameMenu& second = Open();
    Wait();
    EXPECT_FALSE(second.helpPanelShown);
    EXPECT_TRUE(second.mainPanelShown);
}

TEST_F(GameMenuTest, StoredZeroCountsAsAFirstRun) {
    // The key exists but holds 0, so the menu has to judge the stored value and not merely whether
    // the key is present.
    prefs.SetInt(GameMenu::FirstKey, 0);
    Open();
    Wait();
    EXPECT_TRUE(menu->helpPanelShown);
}

TEST_F(GameMenuTest, SteppersWrapAroundTheirBounds) {
    GameMenu& m = Open();
    // Member pointers let one loop cover each stepper: the method to press, the setup field it
    // steps and the text that shows the result.
    struct Case {
        const char* what;
        void (GameMenu::*press)();
        int GameSetup::*value;
        int from;
        const std::string GameMenu::*text;
        const char* shown;
    };
    // The map index is stored from 0 and shown from 1: index 7 is map 8, stepping up wraps to
    // index 0 and shows "1", and index 2 steps to 3 and shows "4". Player counts are shown as
    // stored, 2 to 12 in total and 1 to 6 for a team.
    const Case cases[] = {
        {"map up on map 8", &GameMenu::IncreaseMapIdxAction, &GameSetup::mapIdx, 7,
         &GameMenu::mapIdxText, "1"},
        {"map down on map 1", &GameMenu::DecreaseMapIdxAction, &GameSetup::mapIdx, 0,
         &GameMenu::mapIdxText, "8"},
        {"total up at 12", &GameMenu::IncreaseTotalAction, &GameSetup::totalPlayer, 12,
         &GameMenu::totalNbText, "2"},
        {"total down at 2", &GameMenu::DecreaseTotalAction, &GameSetup::totalPlayer, 2,
         &GameMenu::totalNbText, "12"},
        {"red up at 6", &GameMenu::IncreaseRedTeamAction, &GameSetup::redTeamNb, 6,
         &GameMenu::redNbText, "1"},
        {"red down at 1", &GameMenu::DecreaseRedTeamAction, &GameSetup::redTeamNb, 1,
         &GameMenu::redNbText, "6"},
        {"blue up at 6", &GameMenu::IncreaseBlueTeamAction, &GameSetup::blueTeamNb, 6,
         &GameMenu::blueNbText, "1"},
        {"blue down at 1", &GameMenu::DecreaseBlueTeamAction, &GameSetup::blueTeamNb, 1,
         &GameMenu::blueNbText, "6"},
        {"map up in the middle", &GameMenu::IncreaseMapIdxAction, &GameSetup::mapIdx, 2,
         &GameMenu::mapIdxText, "4"},
    };
    for (const Case& c : cases) {
        // Written straight into the shared setup after Start, so a press must work from the
        // setup's current value; a copy kept by the menu would step from the wrong number.
        setup.*c.value = c.from;
        (m.*c.press)();
        EXPECT_EQ(m.*c.text, c.shown) << c.what;
    }
}

TEST_F(GameMenuTest, TheModeShowsItsRows) {
    GameMenu& m = Open();
    m.ChangeModeAction(static_cast<int>(GameMode::TwoSides));
    EXPECT_FALSE(m.totalRowShown);
    // The team rows are joined with && here and with || under EXPECT_FALSE below, so a single row
    // in the wrong state fails either check.
    EXPECT_TRUE(m.redRowShown && m.blueRowShown && m.teamRowShown);
    EXPECT_EQ(setup.mode, GameMode::TwoSides);
    m.ChangeModeAction(static_cast<int>(GameMode::Survival));
    EXPECT_TRUE(m.totalRowShown);
    EXPECT_FALSE(m.redRowShown || m.blueRowShown || m.teamRowShown);
    EXPECT_EQ(setup.mode, GameMode::Survival);
}

TEST_F(GameMenuTest, TheStartShowsTheRowsOfTheStoredMode) {
    // With isInit already true, Start is expected to keep the mode set here and choose the rows
    // from it.
    setup.isInit = true;
    setup.mode = GameMode::TwoSides;
    GameMenu& m = Open();
    EXPECT_FALSE(m.totalRowShown);
    EXPECT_TRUE(m.teamRowShown);
}

TEST_F(GameMenuTest, MatchCountIsAtLeastOneAndANonNumberChangesNothing) {
    GameMenu& m = Open();
    struct Case {
        const char* text;
        int before;
        int after;
    };
    // Numbers below one are raised to 1, and spaces around a number are ignored. The whole text
    // must be a number: "3x" is refused, not read as 3. Starting from 4 tells a refused text,
    // which leaves 4, from a raised one, which gives 1.
    for (const Case c : {Case{"0", 4, 1}, Case{"-3", 4, 1}, Case{"7", 4, 7}, Case{" 12 ", 4, 12},
                         Case{"seven", 4, 4}, Case{"", 4, 4}, Case{"3x", 4, 4}}) {
        setup.totalMatch = c.before;
        m.ChangeMatchAction(c.text);
        EXPECT_EQ(setup.totalMatch, c.after) << '"' << c.text << '"';
        // The shown text follows the stored count even after a refusal: typing "seven" over a
        // count of 4 puts "4" back.
        EXPECT_EQ(m.matchNbText, std::to_string(c.after)) << '"' << c.text << '"';
    }
}

TEST_F(GameMenuTest, AnyNameIsTakenAsTyped) {
    GameMenu& m = Open();
    // An empty name, markup and outer spaces must each reach the setup unchanged, with no trimming
    // and no fallback name.
    for (const char* name : {"", "<color=#FF0000>Bob</color>", "  spaced  "}) {
        m.ChangeUsernameAction(name);
        EXPECT_EQ(setup.username, name);
    }
}

TEST_F(GameMenuTest, TheBackKeyLeavesSetUpThenQuitsAndDoesNothingOnHelp) {
    GameMenu& m = Open();
    m.NewGameBtn();
    Wait();
    ASSERT_TRUE(m.setupPanelShown);
    // The second argument is the back key. Zero seconds pass, so what changes here comes from the
    // key and not from a delay running out.
    m.Update(0.0f, true);
    EXPECT_TRUE(m.mainPanelShown);
    EXPECT_FALSE(m.setupPanelShown);
    EXPECT_EQ(host.quits, 0);
    m.HelpBtn();
    Wait();
    ASSERT_TRUE(m.helpPanelShown);
    m.Update(0.0f, true);
    EXPECT_TRUE(m.helpPanelShown);
    EXPECT_EQ(host.quits, 0);
    // No Wait follows: leaving the help is expected to work at once, so that the back key in the
    // very next update finds the main panel and quits.
    m.ExitHelpBtn();
    m.Update(0.0f, true);
    EXPECT_EQ(host.quits, 1);
}

TEST_F(GameMenuTest, ADelayedPressBlocksOtherPresses) {
    GameMenu& m = Open();
    m.NewGameBtn();
    m.HelpBtn();  // the blocker is up: ignored
    EXPECT_TRUE(m.mainBlockShown);
    EXPECT_TRUE(m.mainPanelShown);
    Wait();
    // Only the first press is carried out. The second was dropped, not queued, otherwise the help
    // would open as well.
    EXPECT_TRUE(m.setupPanelShown);
    EXPECT_FALSE(m.helpPanelShown);
    EXPECT_FALSE(m.mainBlockShown);
}

TEST_F(GameMenuTest, StartSavesTheSettingsAndLoadsTheMapsScene) {
    struct Case {
        int mapIdx;
        int scene;
    };
    for (const Case c : {Case{3, 1}, Case{0, 2}, Case{7, 2}}) {
        // One host records for all three menus of the loop, so the previous case's scene has to go
        // before the count of one is checked.
        host.scenes.clear();
        GameMenu& m = Open();
        // Set after Open, because the first Open loads the stored settings into the setup and
        // could overwrite an index set earlier.
        setup.mapIdx = c.mapIdx;
        m.ChangeUsernameAction("Ada");
        m.StartGameBtn();
        EXPECT_TRUE(host.scenes.empty()) << "before the press delay";
        Wait();
        ASSERT_EQ(host.scenes.size(), 1u);
        EXPECT_EQ(host.scenes[0], c.scene) << c.mapIdx;
        EXPECT_TRUE(m.loadingPanelShown);
        // The fallback of -1 is no map index used here, so a key that was never saved fails even
        // for map index 0.
        EXPECT_EQ(prefs.GetInt(GameSetup::mapIdKey, -1), c.mapIdx);
        EXPECT_EQ(prefs.GetString(GameSetup::usernameKey), "Ada");
    }
}

TEST_F(GameMenuTest, AdvertsAtTheMenuAndTheStart) {
    GameMenu& m = Open();
    EXPECT_EQ(ads.requests, (std::vector<std::string>{"banner"}));
    m.NewGameBtn();
    Wait();
    m.StartGameBtn();
    Wait();
    // The whole list is compared, so an extra or repeated request fails too, as does the
    // interstitial coming before the banner is hidden.
    EXPECT_EQ(ads.requests, (std::vector<std::string>{"banner", "hide", "interstitial"}));
}

TEST_F(GameMenuTest, TheSettingsAreLoadedOncePerRun) {
    prefs.SetInt(GameSetup::mapIdKey, 5);
    Open();
    EXPECT_EQ(setup.mapIdx, 5);
    EXPECT_EQ(menu->mapIdxText, "6");
    setup.mapIdx = 2;  // edited, not saved
    // prefs still holds 5. A menu that loaded again would bring it back and lose the player's
    // unsaved choice of 2.
    Open();
    EXPECT_EQ(setup.mapIdx, 2);
}

TEST_F(GameMenuTest, RateOpensTheStoreAddressAfterTheDelay) {
    GameMenu& m = Open();
    m.RateUsBtn();
    EXPECT_TRUE(host.addresses.empty());
    Wait();
    // The address ends in the package id that Open passes to the constructor.
    EXPECT_EQ(host.addresses, (std::vector<std::string>{"market://details?id=org.example.tanks"}));
}

TEST_F(GameMenuTest, TurningTheSoundOffStoresItAndMutesTheMusicAtOnce) {
    GameMenu& m = Open();
    ASSERT_TRUE(m.soundOnShown);
    // The argument is the state being left, not the one wanted: true switches the sound off and
    // stores 0, false switches it on and stores 1. No Wait follows, so the switch must act without
    // the press delay.
    m.SoundBtn(true);
    EXPECT_FALSE(m.soundOnShown);
    EXPECT_TRUE(m.soundOffShown);
    EXPECT_EQ(Preferences::Main().GetInt(SoundManager::SoundKey, -1), 0);
    EXPECT_TRUE(sounds.BgSource().Mute());
    m.SoundBtn(false);
    EXPECT_TRUE(m.soundOnShown);
    EXPECT_EQ(Preferences::Main().GetInt(SoundManager::SoundKey, -1), 1);
    EXPECT_FALSE(sounds.BgSource().Mute());
}

}  // namespace
}  // namespace tanks
