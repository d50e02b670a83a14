/*
 * Keeps the flags and texts of the in-match panels and carries out their buttons by acting on the
 * clock, the sounds, the adverts and the world. An action given to Press waits until Update runs
 * it; Update counts real time, so this works while a pause holds the time scale at 0. InitKD has
 * to run before ShowKD, which refills existing rows and makes none. Leaving, restarting or
 * advancing sets the time scale back to 1, so a pause does not carry over.
 */
#include "ui/IngameMenu.h"

#include <algorithm>
#include <string>

#include "agent/Tank.h"
#include "arms/sound/SoundManager.h"
#include "core/World.h"
#include "platform/Clock.h"
#include "ui/Advertising.h"

namespace tanks {

IngameMenu::IngameMenu(World& battle, Clock& gameClock, SoundManager& soundManager,
                       Advertising& adverts)
    : world(battle), sounds(soundManager), clock(gameClock), ads(adverts) {
    soundOnShown = sounds.LastKnownHasSound();
    soundOffShown = !soundOnShown;
}

void IngameMenu::ShowMatchResult(bool win) {
    matchResultShown = true;
    matchResultText = win ? "Win" : "Lost";
}

void IngameMenu::ShowGameResult(int status) {
    matchResultShown = false;
    gameResultShown = true;
    // 1 is a win, -1 a loss and any other value a draw.
    gameResultText = status == 1 ? "YOU WIN!" : status == -1 ? "YOU LOST!" : "DRAW!";
}

void IngameMenu::InitKD() {
    const auto& tanks = world.Entities();
    // Eight tanks make a content height of 480; the row at index 2 sits at y = -120.
    kdViewContentHeight = static_cast<float>(tanks.size()) * RowHeight;
    scoreRows.clear();
    for (std::size_t i = 0; i < tanks.size(); ++i) {
        ScoreRow row;
        row.Refresh(*tanks[i], Vector2{0.0f, -static_cast<float>(i) * RowHeight});
        scoreRows.push_back(row);
    }
}

void IngameMenu::ShowKD() {
    if (world.Mode() == GameMode::TwoSides) {
        redTeamScoreText = std::to_string(world.RedTeamScore());
        blueTeamScoreText = std::to_string(world.BlueTeamScore());
    } else {
        redTeamScoreText.clear();
        blueTeamScoreText.clear();
    }
    kdPanelShown = true;
    kdViewContentPosition = Vector2{};
    // A copy, so sorting leaves the world's own order alone.
    std::vector<Tank*> sorted = world.Entities();
    std::sort(sorted.begin(), sorted.end(), [](const Tank* a, const Tank* b) {
        // std::sort is not stable: tanks equal in both kills and deaths may come in either order.
        return RanksBefore(a->Kill(), a->Dead(), b->Kill(), b->Dead());
    });
    // Only the contents change and the positions from InitKD stay, so the best tank lands in the
    // top row. Tanks beyond the rows made are left out.
    for (std::size_t i = 0; i < sorted.size() && i < scoreRows.size(); ++i) {
        scoreRows[i].Refresh(*sorted[i]);
    }
}

bool IngameMenu::RanksBefore(int killsA, int deathsA, int killsB, int deathsB) {
    // Equal pairs give false both ways, as std::sort requires of its comparison. 5 kills with 3
    // deaths rank before 5 with 4.
    return killsA != killsB ? killsA > killsB : deathsA < deathsB;
}

void IngameMenu::ToggleSpeedUpPanel(bool on) {
    speedUpPanelShown = on;
    if (on) {
        spdUpUsable = true;
        spdDownUsable = true;
    }
}

void IngameMenu::Update(float realDeltaTime, bool escapePressed) {
    // Runs before the key is looked at, so Escape acts on the panels as the action left them.
    if (press.Update(realDeltaTime))
        mainBlockShown = false;
    if (!escapePressed) {
        return;
    }
    // The score panel is closed first; a pause panel that is also open stays until the next
    // Escape.
    if (kdPanelShown) {
        ToggleKDPanel(false);
    } else if (pausePanelShown) {
        ResumeGameAction();
    } else {
        PauseGameAction();
    }
}

void IngameMenu::Press(Action action) {
    if (!press.Begin(std::move(action), PressDelay))
        return;  // the blocker is up: no other press meanwhile
    mainBlockShown = true;
    sounds.PlayBtnClick();
}

void IngameMenu::NextMatchAction() {
    ads.ShowInterstitial();
    clock.SetTimeScale(1.0f);
    HidePausePanel();
    matchResultShown = false;
    world.NextMatch();
}

void IngameMenu::RestartAction() {
    ads.ShowInterstitial();
    clock.SetTimeScale(1.0f);
    HidePausePanel();
    gameResultShown = false;
    world.Restart();
}

void IngameMenu::ToMenuAction() {
    ads.ShowInterstitial();
    clock.SetTimeScale(1.0f);
    toMenuRequested = true;
}

void IngameMenu::ToggleSound(bool on) {
    soundOnShown = on;
    soundOffShown = !on;
    sounds.SetHasSound(on);
    sounds.PlayBtnClick();  // silent when sound was just switched off
}

void IngameMenu::PauseGameAction() {
    ToggleCorner(true);
    joystickShown = false;
    pausePanelShown = true;
    clock.SetTimeScale(0.0f);
}

void IngameMenu::ResumeGameAction() {
    clock.SetTimeScale(1.0f);
    ToggleCorner(false);
    joystickShown = false;
    HidePausePanel();
}

// Also brings the joystick back, which resuming, the next match and a restart all rely on.
void IngameMenu::HidePausePanel() {
    joystickShown = true;
    pausePanelShown = false;
}

void IngameMenu::ToggleCorner(bool isPaused) {
    pauseCornerShown = !isPaused;
    resumeCornerShown = isPaused;
}

void IngameMenu::ToggleKDPanel(bool active) {
    kdPanelShown = active;
    showKDBtnShown = !active;
    pauseCornerPanelShown = !active;
}

void IngameMenu::AddGameSpeed(float amount) {
    // At scale 9 an amount of 2 gives 10, not 11, and disables the speed-up button. The clamp
    // returns the limit itself, so the exact comparisons below hold.
    const float scale = std::clamp(clock.TimeScale() + amount, 1.0f, 10.0f);
    clock.SetTimeScale(scale);
    spdUpUsable = scale < 10.0f;
    spdDownUsable = scale > 1.0f;
}

}  // namespace tanks
