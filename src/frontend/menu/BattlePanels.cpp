/*
 * Draws the in-match panels with Dear ImGui, rebuilt each frame from the flags and texts of
 * IngameMenu and, for the result panels' team scores, from BattleView. DrawBattlePanels shows at
 * most one centred panel, and the scores button and speed panel only while none of those is open.
 * Most buttons hand a callback to menu.Press, while the sound switch and the series result's way
 * back to the menu call the menu directly. PanelsTakeKeys reports whether a centred panel is open,
 * and DrawNotice works apart from the rest on just a text and a time.
 */
#include "frontend/menu/BattlePanels.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>

#include "core/GameSetup.h"
#include "frontend/Palette.h"
#include "frontend/menu/GuiLayer.h"
#include "platform/Clock.h"
#include "scene/BattleView.h"
#include "ui/IngameMenu.h"

namespace tanks::frontend {
namespace {

constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                    ImGuiWindowFlags_NoSavedSettings |
                                    ImGuiWindowFlags_AlwaysAutoResize;

ImVec4 Im(Color c) {
    return {c.r, c.g, c.b, c.a};
}

constexpr const char* kColumns[] = {"Name", "Lv", "Kills", "Deaths", "HP", "Atk", "Def", "Spd"};

void ScoreTable(const IngameMenu& menu) {
    // EndTable may be called only when this returns true. The 8 has to match both kColumns and the
    // texts array below.
    if (!ImGui::BeginTable("scores", 8, ImGuiTableFlags_SizingFixedFit | ImGuiTableFlags_PadOuterX))
        return;
    // Compares pointers, not text: column is an element of kColumns, so just the first one matches
    // and takes the spare width.
    for (const char* column : kColumns)
        ImGui::TableSetupColumn(column, column == kColumns[0] ? ImGuiTableColumnFlags_WidthStretch
                                                              : ImGuiTableColumnFlags_None);
    ImGui::TableHeadersRow();
    for (const ScoreRow& row : menu.scoreRows) {
        ImGui::TableNextRow();
        // The row's shade tells the living (light) from the destroyed (darker).
        const Color bg{row.bg.r * 0.32f, row.bg.g * 0.32f, row.bg.b * 0.32f, row.bg.a};
        // bg is the row's colour at 0.32 of its brightness with alpha kept: 1.0 becomes 0.32 and
        // 0.5 becomes 0.16, so lighter rows stay lighter.
        ImGui::TableSetBgColor(ImGuiTableBgTarget_RowBg0, ImGui::GetColorU32(Im(bg)));
        // Cells are filled by position, so this order must follow kColumns.
        const std::string* texts[] = {&row.nameText, &row.lvText,  &row.killText, &row.deadText,
                                      &row.hpText,   &row.atkText, &row.defText,  &row.spdText};
        ImGui::PushStyleColor(ImGuiCol_Text, Im(Tint(row.textColor, 0.2f)));
        for (const std::string* text : texts) {
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(text->c_str());  // as it stands: no markup
        }
        ImGui::PopStyleColor();
    }
    ImGui::EndTable();
}

void ScorePanel(const GuiLayer& gui, IngameMenu& menu) {
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(viewport->GetCenter(), ImGuiCond_Always, {0.5f, 0.5f});
    // The zero height lets the window fit its content, while the width stays at 70% of the
    // viewport.
    ImGui::SetNextWindowSize({viewport->Size.x * 0.7f, 0.0f});
    if (ImGui::Begin("##scores", nullptr, kFlags & ~ImGuiWindowFlags_AlwaysAutoResize)) {
        ImGui::PushFont(gui.Title());
        ImGui::TextUnformatted("Scores");
        ImGui::PopFont();
        // One filled text is enough to draw both teams; the line is left out only when both are
        // empty.
        if (!menu.blueTeamScoreText.empty() || !menu.redTeamScoreText.empty()) {
            ImGui::SameLine();
            ImGui::TextColored(Im(Tint(kBlueTeam, 0.2f)), "Blue %s",
                               menu.blueTeamScoreText.c_str());
            ImGui::SameLine();
            ImGui::TextColored(Im(Tint(kRedTeam, 0.2f)), "Red %s", menu.redTeamScoreText.c_str());
        }
        // Allows for up to 8 rows plus 1.5 for the header: 3 rows give 4.5 line heights, while 20
        // rows give 9.5 and the rest scrolls.
        const float rows = static_cast<float>(std::min<std::size_t>(menu.scoreRows.size(), 8));
        const float height = (rows + 1.5f) * ImGui::GetFrameHeightWithSpacing();
        if (ImGui::BeginChild("rows", {0.0f, height})) {
            // Asked inside the child, so it speaks of the list's own window: the scroll is reset
            // in the frame it appears and then left to the player.
            if (menu.kdViewContentPosition.y == 0.0f && ImGui::IsWindowAppearing())
                ImGui::SetScrollY(0.0f);
            ScoreTable(menu);
        }
        ImGui::EndChild();
        // Focus goes to the next widget, so Close must follow directly. Asking only on appearance
        // lets the player move the focus afterwards.
        if (ImGui::IsWindowAppearing())
            ImGui::SetKeyboardFocusHere();
        if (ImGui::Button("Close", {ImGui::GetContentRegionAvail().x, 0.0f}))
            menu.Press([&menu] { menu.ToggleKDPanel(false); });
    }
    ImGui::End();
}

// Shared by the button over the battle and those in the pause and result panels. The callback
// holds menu by reference, so menu must still exist when Press runs it.
void ShowScores(IngameMenu& menu) {
    menu.Press([&menu] {
        menu.ToggleKDPanel(true);
        menu.ShowKD();
    });
}

void ScoresButton(IngameMenu& menu) {
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos({viewport->Pos.x + viewport->Size.x * 0.5f, viewport->Pos.y + 8.0f},
                            ImGuiCond_Always, {0.5f, 0.0f});
    ImGui::SetNextWindowBgAlpha(0.0f);
    // NoFocusOnAppearing keeps this button from taking the keyboard focus when it shows up during
    // play.
    if (ImGui::Begin("##scoresButton", nullptr, kFlags | ImGuiWindowFlags_NoFocusOnAppearing)) {
        if (ImGui::Button("Scores")) {
            ShowScores(menu);
        }
    }
    ImGui::End();
}

void SpeedPanel(IngameMenu& menu) {
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    // The pivot of 1.0 anchors the right edge, so the panel stays 12 units from the side whatever
    // its width.
    ImGui::SetNextWindowPos(
        {viewport->Pos.x + viewport->Size.x - 12.0f, viewport->Pos.y + viewport->Size.y * 0.5f},
        ImGuiCond_Always, {1.0f, 0.5f});
    if (ImGui::Begin("##speed", nullptr, kFlags | ImGuiWindowFlags_NoFocusOnAppearing)) {
        // Read from the clock rather than the menu, so it shows the time scale now set there.
        ImGui::Text("Speed x%.0f", static_cast<double>(Clock::Main().TimeScale()));
        // A disabled button returns false, so no speed change is sent while the menu's flag is
        // off.
        ImGui::BeginDisabled(!menu.spdUpUsable);
        if (ImGui::Button("Faster", {ImGui::GetFontSize() * 5.0f, 0.0f}))
            menu.Press([&menu] { menu.AddGameSpeed(+2.0f); });
        ImGui::EndDisabled();
        ImGui::BeginDisabled(!menu.spdDownUsable);
        if (ImGui::Button("Slower", {ImGui::GetFontSize() * 5.0f, 0.0f}))
            menu.Press([&menu] { menu.AddGameSpeed(-2.0f); });
        ImGui::EndDisabled();
    }
    ImGui::End();
}

// A centred panel with `title` over a dimmed battle; false when ImGui skips it.
bool BeginCentre(const GuiLayer& gui, const char* id, const std::string& title) {
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    // The background list lies behind every ImGui window, so this dims the battle but not the
    // panel.
    ImGui::GetBackgroundDrawList()->AddRectFilled(
        viewport->Pos, {viewport->Pos.x + viewport->Size.x, viewport->Pos.y + viewport->Size.y},
        IM_COL32(0, 0, 0, 110));
    ImGui::SetNextWindowPos(viewport->GetCenter(), ImGuiCond_Always, {0.5f, 0.5f});
    // Sets a least width of 14 font sizes, 280 at a size of 20; the huge upper bound leaves growth
    // free.
    ImGui::SetNextWindowSizeConstraints({ImGui::GetFontSize() * 14.0f, 0.0f}, {1e6f, 1e6f});
    // Begin has been called even when this returns false, so callers call End outside their if.
    if (!ImGui::Begin(id, nullptr, kFlags))
        return false;
    ImGui::PushFont(gui.Title());
    // Measured while the title font is pushed, or the width would be the body font's. A title 100
    // wide in a window 300 wide starts at x = 100.
    const float width = ImGui::CalcTextSize(title.c_str()).x;
    ImGui::SetCursorPosX((ImGui::GetWindowSize().x - width) * 0.5f);
    ImGui::TextUnformatted(title.c_str());
    ImGui::PopFont();
    // Asks for focus on what follows, so a panel opens with a button ready for the keys.
    if (ImGui::IsWindowAppearing())
        ImGui::SetKeyboardFocusHere();
    return true;
}

bool Wide(const char* label) {
    // The width is whatever is left on the line, so stacked buttons come out equally wide.
    return ImGui::Button(label, {ImGui::GetContentRegionAvail().x, 0.0f});
}

void TeamScores(const BattleView& view) {
    if (view.Settings().mode != GameMode::TwoSides)
        return;
    ImGui::TextColored(Im(Tint(kBlueTeam, 0.2f)), "Blue %d", view.BlueScore());
    ImGui::SameLine();
    ImGui::TextUnformatted("-");
    ImGui::SameLine();
    ImGui::TextColored(Im(Tint(kRedTeam, 0.2f)), "%d Red", view.RedScore());
}

void PausePanel(const GuiLayer& gui, IngameMenu& menu) {
    if (BeginCentre(gui, "##pause", "Paused")) {
        if (Wide("Resume"))
            menu.Press([&menu] { menu.ResumeGameAction(); });
        if (Wide("Restart"))
            menu.Press([&menu] { menu.RestartAction(); });
        // The label gives the present state and a click asks for the opposite.
        if (Wide(menu.soundOnShown ? "Sound: on" : "Sound: off"))
            menu.ToggleSound(!menu.soundOnShown);
        if (Wide("Scores"))
            ShowScores(menu);
        if (Wide("Quit to the menu"))
            menu.Press([&menu] { menu.ToMenuAction(); });
    }
    ImGui::End();
}

void MatchResultPanel(const GuiLayer& gui, IngameMenu& menu, const BattleView& view) {
    if (BeginCentre(gui, "##matchResult", menu.matchResultText)) {
        TeamScores(view);
        if (Wide("Next match"))
            menu.Press([&menu] { menu.NextMatchAction(); });
        if (Wide("Scores"))
            ShowScores(menu);
    }
    ImGui::End();
}

void SeriesResultPanel(const GuiLayer& gui, IngameMenu& menu, const BattleView& view) {
    if (BeginCentre(gui, "##seriesResult", menu.gameResultText)) {
        TeamScores(view);
        if (Wide("Play again"))
            menu.Press([&menu] { menu.RestartAction(); });
        if (Wide("Scores"))
            ShowScores(menu);
        if (Wide("Back to the menu"))
            menu.ToMenuAction();
    }
    ImGui::End();
}

}  // namespace

void DrawBattlePanels(const GuiLayer& gui, IngameMenu& menu, const BattleView& view) {
    ImGui::PushFont(gui.Body());
    const bool resultShown = menu.matchResultShown || menu.gameResultShown;
    // Scores come first because they can be opened from the other panels. If such a panel's flag
    // is still set when the scores close, it shows again.
    if (menu.kdPanelShown)
        ScorePanel(gui, menu);
    else if (menu.gameResultShown)
        SeriesResultPanel(gui, menu, view);
    else if (menu.matchResultShown)
        MatchResultPanel(gui, menu, view);
    else if (menu.pausePanelShown)
        PausePanel(gui, menu);
    if (!menu.kdPanelShown && menu.showKDBtnShown && !resultShown && !menu.pausePanelShown)
        ScoresButton(menu);
    if (menu.speedUpPanelShown && !menu.pausePanelShown && !menu.kdPanelShown && !resultShown)
        SpeedPanel(menu);
    // Matches the PushFont at the top; a return added in between would leave the font stack
    // unbalanced.
    ImGui::PopFont();
}

// Tests the same four flags that choose a centred panel above, so a new panel must be added in
// both places. The scores button and speed panel do not count, as they are shown during play.
bool PanelsTakeKeys(const IngameMenu& menu) {
    return menu.pausePanelShown || menu.kdPanelShown || menu.matchResultShown ||
           menu.gameResultShown;
}

void DrawNotice(const GuiLayer& gui, const std::string& text, float secondsLeft) {
    if (secondsLeft <= 0.0f || text.empty())
        return;
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(
        {viewport->Pos.x + viewport->Size.x * 0.5f, viewport->Pos.y + viewport->Size.y - 16.0f},
        ImGuiCond_Always, {0.5f, 1.0f});
    // The background holds at 0.8 until the last second and then fades: 2 seconds left gives 0.8,
    // a quarter of a second gives 0.2.
    ImGui::SetNextWindowBgAlpha(0.8f * std::min(1.0f, secondsLeft));
    ImGui::PushFont(gui.Body());
    // NoInputs lets clicks through to whatever is beneath, and GuiLayer leaves windows with this
    // flag out of its covered areas.
    if (ImGui::Begin("##notice", nullptr,
                     kFlags | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoFocusOnAppearing))
        ImGui::TextUnformatted(text.c_str());
    ImGui::End();
    ImGui::PopFont();
}

}  // namespace tanks::frontend
