/*
 * Shows the state of the menu's view-model as ImGui widgets and turns presses into calls on it.
 * Each frame DrawPanels picks one panel from the view-model's flags, and that panel reads the
 * current settings, draws them and reports changes through the menu's actions instead of writing
 * the setup itself. Requests such as quitting or loading a scene come back through the host
 * methods and stay as flags for the game to poll. The control scheme and the watch request bypass
 * the view-model and are kept here.
 */
#include "frontend/menu/MenuScreen.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/GameSetup.h"
#include "frontend/menu/GuiLayer.h"
#include "frontend/menu/MapPreview.h"
#include "frontend/menu/ShowcaseTank.h"
#include "platform/Preferences.h"

namespace tanks::frontend {
namespace {

constexpr ImGuiWindowFlags kPanelFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
    ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse;

// A list index is used as the integer value of the matching setting, in both directions, so the
// order of each list here must follow its enum.
constexpr const char* kModes[] = {"Survival", "Two sides"};
constexpr const char* kTeams[] = {"Blue", "Red"};
constexpr const char* kGuns[] = {"Random", "Blaster", "Shotgun"};
constexpr const char* kDifficulties[] = {"Easy", "Normal", "Hard"};
constexpr const char* kSchemes[] = {"Keyboard and mouse", "Touch sticks", "Gamepad"};

constexpr const char* kHelp[] = {
    "Destroy the other tanks. In Survival every tank fights every other and the last one left "
    "wins; in Two sides the red team fights the blue.",
    "Drive with W A S D and aim with the mouse; the right button fires. The wheel zooms.",
    "Keys 1 to 4 (or the buttons at the bottom) choose the blaster, shotgun, rocket launcher "
    "and rail gun. Items on the map give health and rounds.",
    "Kills raise your level: more health, attack, defence or speed.",
    "Escape pauses, Space shows the scores. When your tank is gone, watch the others and speed "
    "the game up.",
    "F11 switches to full screen, F12 saves a screenshot.",
    "F3 shows what a bot thinks; Tab or a click on a tank picks it, and while that view is "
    "open keys 1 to 6 turn its parts on and off.",
};

// A panel in the middle of the screen; false when ImGui does not draw it this frame.
bool BeginPanel(const char* id, float widthShare = 0.0f) {
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    // The pivot of one half puts the panel's own middle, not its corner, on the centre of the
    // viewport.
    ImGui::SetNextWindowPos(viewport->GetCenter(), ImGuiCond_Always, {0.5f, 0.5f});
    // A zero height leaves that axis to fit the content; a share of 0.6 on a 1280 pixel wide
    // viewport fixes the width at 768.
    if (widthShare > 0.0f)
        ImGui::SetNextWindowSize({viewport->Size.x * widthShare, 0.0f});
    // Replaces the alpha of the style's window colour for this panel.
    ImGui::SetNextWindowBgAlpha(0.8f);
    const ImGuiWindowFlags flags =
        widthShare > 0.0f ? kPanelFlags & ~ImGuiWindowFlags_AlwaysAutoResize : kPanelFlags;
    // ImGui wants End() after this whatever it returns, so callers put End() outside their if.
    return ImGui::Begin(id, nullptr, flags);
}

void Title(const GuiLayer& gui, const char* text) {
    ImGui::PushFont(gui.Title());
    // Measured while the title font is pushed; the body font would give another width and put the
    // text off centre.
    const float width = ImGui::CalcTextSize(text).x;
    ImGui::SetCursorPosX((ImGui::GetWindowSize().x - width) * 0.5f);
    ImGui::TextUnformatted(text);
    ImGui::PopFont();
    ImGui::Spacing();
}

// A full-width button of the main panel.
bool WideButton(const char* label) {
    return ImGui::Button(label, {ImGui::GetContentRegionAvail().x, 0.0f});
}

// A label in the first column of a set-up row.
void RowLabel(const char* label) {
    ImGui::TableNextRow();
    ImGui::TableSetColumnIndex(0);
    // Lowers the text to the baseline of the framed widget that follows in the second column,
    // where the cursor is left.
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(label);
    ImGui::TableSetColumnIndex(1);
}

// "<  value  >": true and -1 or +1 in `step` when an arrow was pressed.
bool Stepper(const char* id, const std::string& value, int& step) {
    // All steppers share the button labels "down" and "up", so the id scope is what keeps their
    // arrows apart.
    ImGui::PushID(id);
    // Callers reuse one variable for several rows, so a step from an earlier row must not survive.
    step = 0;
    if (ImGui::ArrowButton("down", ImGuiDir_Left))
        step = -1;
    ImGui::SameLine();
    // The value is centred in a slot two digits wide, so the right arrow stays put when 9 becomes
    // 10. With digits 12 wide and padding 16 the slot is 56, and a single digit starts 22 into it.
    const float width = ImGui::CalcTextSize("00").x + ImGui::GetStyle().FramePadding.x * 2.0f;
    const float start = ImGui::GetCursorPosX();
    ImGui::SetCursorPosX(start + (width - ImGui::CalcTextSize(value.c_str()).x) * 0.5f);
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(value.c_str());
    ImGui::SameLine();
    ImGui::SetCursorPosX(start + width);
    if (ImGui::ArrowButton("up", ImGuiDir_Right))
        step = +1;
    ImGui::PopID();
    return step != 0;
}

// A list of `options`; true when another was chosen.
template <std::size_t N>
bool List(const char* id, const char* const (&options)[N], int& index) {
    // A negative width is measured back from the right edge, which makes the list fill its column.
    ImGui::SetNextItemWidth(-1.0f);
    // Keeps an out-of-range setting from indexing past the names. Callers pass a local copy, so
    // the clamped value reaches the setup only when the player picks something.
    int chosen = std::clamp(index, 0, static_cast<int>(N) - 1);
    const bool changed = ImGui::Combo(id, &chosen, options, static_cast<int>(N));
    index = chosen;
    return changed;
}

template <std::size_t N>
void Copy(std::array<char, N>& buffer, const std::string& text) {
    // Cuts text that is too long and always ends it with a zero; 64 bytes hold 63 of the name.
    std::snprintf(buffer.data(), buffer.size(), "%s", text.c_str());
}

}  // namespace

// The menu receives references to sounds and to this host, so sounds has to stay declared before
// it. Start() waits for the body because the request flags are declared after the menu and get
// their initial values only once it is constructed.
MenuScreen::MenuScreen(GameSetup& setup, Preferences& store, Advertising& ads, std::string storeId,
                       ControlScheme controlScheme, MapPreview* mapPreview)
    : menu(setup, store, sounds, ads, *this, std::move(storeId)),
      prefs(store),
      scheme(controlScheme),
      preview(mapPreview) {
    menu.Start();
    CopyTexts();
}

// ImGui edits fixed character arrays in place, so the typed texts live in these buffers and are
// exchanged with the menu's strings at set moments.
void MenuScreen::CopyTexts() {
    Copy(matchBuffer, menu.matchNbText);
    Copy(nameBuffer, menu.usernameText);
}

void MenuScreen::Update(float seconds, bool backPressed) {
    time += seconds;
    menu.Update(seconds, backPressed);
}

void MenuScreen::OpenAddress(std::string_view address) {
    // SDL needs a zero-terminated string, which a string_view does not promise.
    const std::string text(address);
    SDL_OpenURL(text.c_str());  // no browser or store: nothing happens, as intended
}

void MenuScreen::DrawBackdrop(Canvas& canvas, PixelSize screen) const {
    DrawShowcase(canvas, screen, time);
}

void MenuScreen::DrawPanels(const GuiLayer& gui) {
    ImGui::PushFont(gui.Body());
    // The address of the flag serves only as the panel's identity. The order of the tests must
    // match the chain below, or the focus would be given for a different panel than the one drawn.
    const void* panel = menu.loadingPanelShown ? &menu.loadingPanelShown
                        : menu.setupPanelShown ? &menu.setupPanelShown
                        : menu.helpPanelShown  ? &menu.helpPanelShown
                                               : &menu.mainPanelShown;
    // True for just the frame in which the panel changes; held longer, it would pull the focus
    // back to the first control each frame. The null start value makes the first frame count as a
    // change.
    focusPanel = panel != shownPanel;
    shownPanel = panel;
    if (menu.loadingPanelShown)
        LoadingPanel(gui);
    else if (menu.setupPanelShown)
        SetupPanel(gui);
    else if (menu.helpPanelShown)
        HelpPanel(gui);
    else if (menu.mainPanelShown)
        MainPanel(gui);
    ImGui::PopFont();
}

void MenuScreen::MainPanel(const GuiLayer& gui) {
    // The wide buttons take their width from the window, so the window needs a minimum of its own:
    // 308 pixels with a 22 pixel font. The upper limit is simply out of reach.
    ImGui::SetNextWindowSizeConstraints({ImGui::GetFontSize() * 14.0f, 0.0f}, {1e6f, 1e6f});
    if (BeginPanel("##main")) {
        Title(gui, "TANKS");
        // Applies to the next widget submitted, so it has to stand directly before the first
        // button.
        if (focusPanel)
            ImGui::SetKeyboardFocusHere();
        if (WideButton("New game"))
            menu.NewGameBtn();
        if (WideButton("Watch the bots"))
            watch = true;
        if (WideButton("Help"))
            menu.HelpBtn();
        // The handler is given the state shown before the press.
        if (WideButton(menu.soundOnShown ? "Sound: on" : "Sound: off"))
            menu.SoundBtn(menu.soundOnShown);
        if (WideButton("Rate the game"))
            menu.RateUsBtn();
        if (WideButton("Quit"))
            menu.QuitBtn();
    }
    ImGui::End();
}

void MenuScreen::HelpPanel(const GuiLayer& gui) {
    // The help lines wrap, so the width comes from the screen and not from the text.
    if (BeginPanel("##help", 0.6f)) {
        Title(gui, "How to play");
        for (const char* line : kHelp) {
            ImGui::Bullet();
            ImGui::SameLine();
            ImGui::TextWrapped("%s", line);
        }
        ImGui::Spacing();
        if (focusPanel)
            ImGui::SetKeyboardFocusHere();
        if (WideButton("Close"))
            menu.ExitHelpBtn();
    }
    ImGui::End();
}

void MenuScreen::SetupPanel(const GuiLayer& gui) {
    if (BeginPanel("##setup", 0.84f)) {
        Title(gui, "New game");
        if (ImGui::BeginTable("layout", 2, ImGuiTableFlags_SizingStretchProp)) {
            ImGui::TableSetupColumn("settings", ImGuiTableColumnFlags_WidthStretch, 0.56f);
            ImGui::TableSetupColumn("map", ImGuiTableColumnFlags_WidthStretch, 0.44f);
            ImGui::TableNextRow();
            ImGui::TableSetColumnIndex(0);
            SettingRows();
            ImGui::TableSetColumnIndex(1);
            MapAndSwitches();
            ImGui::EndTable();
        }
        ImGui::Spacing();
        // One gap lies between the two buttons: 800 available with a spacing of 14 gives 393 each.
        const float half =
            (ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x) * 0.5f;
        if (ImGui::Button("Back", {half, 0.0f}))
            menu.ExitSetupBtn();
        ImGui::SameLine();
        if (ImGui::Button("Start", {half, 0.0f})) {
            // A name or count being typed counts as entered.
            menu.ChangeMatchAction(matchBuffer.data());
            menu.ChangeUsernameAction(nameBuffer.data());
            menu.StartGameBtn();
        }
    }
    ImGui::End();
}

void MenuScreen::SettingRows() {
    GameSetup& setup = menu.Setup();
    // EndTable may be called only when BeginTable returned true, hence the early return.
    if (!ImGui::BeginTable("rows", 2, ImGuiTableFlags_SizingStretchProp))
        return;
    ImGui::TableSetupColumn("label", ImGuiTableColumnFlags_WidthStretch, 0.42f);
    ImGui::TableSetupColumn("value", ImGuiTableColumnFlags_WidthStretch, 0.58f);
    int step = 0;
    // The widgets work on local integer copies; the setup changes only through the menu's actions.
    int mode = static_cast<int>(setup.mode);
    RowLabel("Mode");
    if (focusPanel)
        ImGui::SetKeyboardFocusHere();
    if (List("##mode", kModes, mode))
        menu.ChangeModeAction(mode);
    if (menu.totalRowShown) {
        RowLabel("Tanks");
        // The number is drawn before the action runs, so a changed text appears on the next frame.
        if (Stepper("total", menu.totalNbText, step))
            step > 0 ? menu.IncreaseTotalAction() : menu.DecreaseTotalAction();
    }
    if (menu.redRowShown) {
        RowLabel("Red tanks");
        if (Stepper("red", menu.redNbText, step))
            step > 0 ? menu.IncreaseRedTeamAction() : menu.DecreaseRedTeamAction();
    }
    if (menu.blueRowShown) {
        RowLabel("Blue tanks");
        if (Stepper("blue", menu.blueNbText, step))
            step > 0 ? menu.IncreaseBlueTeamAction() : menu.DecreaseBlueTeamAction();
    }
    if (menu.teamRowShown) {
        int team = static_cast<int>(setup.team);
        RowLabel("Your team");
        if (List("##team", kTeams, team))
            menu.ChangeTeamAction(team);
    }
    int gun = static_cast<int>(setup.wpType);
    RowLabel("Starting gun");
    if (List("##gun", kGuns, gun))
        menu.ChangeGunAction(gun);
    int difficulty = static_cast<int>(setup.difficulty);
    RowLabel("Difficulty");
    if (List("##difficulty", kDifficulties, difficulty))
        menu.ChangeDifficultyAction(difficulty);
    RowLabel("Matches");
    ImGui::SetNextItemWidth(-1.0f);
    // The decimal filter also lets signs, a point and arithmetic characters through, so the text
    // need not be a plain count.
    ImGui::InputText("##matches", matchBuffer.data(), matchBuffer.size(),
                     ImGuiInputTextFlags_CharsDecimal);
    // Fires once when the field is left, not at each key, so a half-typed number is not applied.
    // The copy back then shows the count as the menu holds it.
    if (ImGui::IsItemDeactivated()) {
        menu.ChangeMatchAction(matchBuffer.data());
        Copy(matchBuffer, menu.matchNbText);
    }
    RowLabel("Your name");
    ImGui::SetNextItemWidth(-1.0f);
    ImGui::InputText("##name", nameBuffer.data(), nameBuffer.size());
    if (ImGui::IsItemDeactivated())
        menu.ChangeUsernameAction(nameBuffer.data());
    int chosenScheme = static_cast<int>(scheme);
    RowLabel("Controls");
    // The scheme is no part of the battle setup, so it is changed here and stored at once, without
    // waiting for Start.
    if (List("##scheme", kSchemes, chosenScheme)) {
        scheme = static_cast<ControlScheme>(chosenScheme);
        StoreScheme(prefs, scheme);
    }
    ImGui::EndTable();
}

void MenuScreen::MapAndSwitches() {
    GameSetup& setup = menu.Setup();
    int step = 0;
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted("Map");
    ImGui::SameLine();
    // Handled before the picture is asked for, so that For sees the index after the press.
    if (Stepper("map", menu.mapIdxText, step))
        step > 0 ? menu.IncreaseMapIdxAction() : menu.DecreaseMapIdxAction();
    if (preview != nullptr) {
        // This may paint into the preview's texture in the middle of the panel. ImGui only records
        // its widgets until it renders, so the switch of render target does not disturb them, but
        // the texture must live until then.
        if (SDL_Texture* picture = preview->For(setup.mapIdx)) {
            const float width = ImGui::GetContentRegionAvail().x;
            // The height follows the picture's 320 by 200 shape: 400 wide gives 250 tall.
            // Multiplying first keeps the division in floating point.
            ImGui::Image(picture, {width, width * MapPreview::kHeight / MapPreview::kWidth});
        } else {
            ImGui::TextWrapped("No picture: %s", preview->Error().c_str());
        }
    }
    bool items = setup.hasItems, exp = setup.hasExp, fov = setup.hasFOV;
    bool ally = setup.canHitAlly;
    // Taken before any checkbox moves the cursor, so both rows put their second box at the same x:
    // left 500 with 360 available gives 680.
    const float left = ImGui::GetCursorPosX();
    const float column = left + ImGui::GetContentRegionAvail().x * 0.5f;
    if (ImGui::Checkbox("Items", &items))
        menu.ItemsToggle(items);
    ImGui::SameLine();
    ImGui::SetCursorPosX(column);
    if (ImGui::Checkbox("Levels", &exp))
        menu.ExpToggle(exp);
    if (ImGui::Checkbox("Field of view", &fov))
        menu.FovToggle(fov);
    ImGui::SameLine();
    ImGui::SetCursorPosX(column);
    if (ImGui::Checkbox("Friendly fire", &ally))
        menu.HitAllyToggle(ally);
}

void MenuScreen::LoadingPanel(const GuiLayer& gui) {
    if (BeginPanel("##loading"))
        Title(gui, "Loading...");
    ImGui::End();
}

}  // namespace tanks::frontend
