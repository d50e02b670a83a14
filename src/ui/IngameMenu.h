#pragma once
// The in-match menu as a view-model: the match and series result panels, the kill/death
// score panel, the pause menu and the game-speed panel, with the actions their buttons
// run. The front end draws these values and forwards clicks; the world calls the result
// and score operations.
//
// Button presses go through Press(): the input blocker is shown, and the action runs
// after 0.1 s of real time (Update), so presses cannot overlap, even while paused.
#include <functional>
#include <string>
#include <vector>

#include "ui/ButtonPress.h"
#include "ui/ScoreRow.h"

namespace tanks {

class World;
class SoundManager;
class Clock;
class Advertising;

class IngameMenu {
public:
    using Action = std::function<void()>;
    static constexpr float PressDelay = 0.1f;  // [Units: real seconds]
    static constexpr float RowHeight = 60.0f;

    // `world` carries out the next match and restart; `clock` owns the game time scale;
    // `sounds` holds the sound switch and plays the clicks; `ads` shows an interstitial
    // whenever the player leaves, restarts or advances the series.
    IngameMenu(World& world, Clock& clock, SoundManager& sounds, Advertising& ads);

    // ---- Called by the world ------------------------------------------------------------
    void ShowMatchResult(bool win);
    void ShowGameResult(int status);
    void InitKD();
    void ShowKD();
    void ToggleSpeedUpPanel(bool on);

    // ---- Per frame: the Escape key and a pending press ----------------------------------
    void Update(float realDeltaTime, bool escapePressed);

    // ---- Buttons --------------------------------------------------------------------------
    void Press(Action action);
    void NextMatchAction();
    void RestartAction();
    void PauseGameAction();
    void ResumeGameAction();
    void ToggleKDPanel(bool active);
    void AddGameSpeed(float amount);
    // Leaving the match: the front end loads the main menu.
    void ToMenuAction();
    // The sound switch: shows the face for `on` and stores the setting.
    void ToggleSound(bool on);

    // The score panel's order: more kills first, at equal kills fewer deaths first.
    static bool RanksBefore(int killsA, int deathsA, int killsB, int deathsB);

    // ---- What the front end draws --------------------------------------------------------
    bool mainBlockShown = false;
    bool pausePanelShown = false;
    bool joystickShown = true;
    bool pauseCornerShown = true;
    bool resumeCornerShown = false;
    bool matchResultShown = false;
    std::string matchResultText;
    bool gameResultShown = false;
    std::string gameResultText;
    bool kdPanelShown = false;
    bool showKDBtnShown = true;
    bool pauseCornerPanelShown = true;
    std::string blueTeamScoreText;
    std::string redTeamScoreText;
    float kdViewContentHeight = 0.0f;
    Vector2 kdViewContentPosition;
    bool speedUpPanelShown = false;
    bool spdUpUsable = true;
    bool spdDownUsable = true;
    bool toMenuRequested = false;
    bool soundOnShown = true;
    bool soundOffShown = false;
    std::vector<ScoreRow> scoreRows;

private:
    void HidePausePanel();
    void ToggleCorner(bool isPaused);

    World& world;
    SoundManager& sounds;
    Clock& clock;
    Advertising& ads;
    ButtonPress press;
};

}  // namespace tanks
