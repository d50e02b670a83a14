/*
 * Lays out the map editor's side panel with Dear ImGui, which rebuilds the widgets each frame and
 * reports clicks as return values. Draw runs the sections from top to bottom and returns one
 * EditorCommand, which the caller has to carry out. Tool, brush and item choices go straight into
 * the panel's public members, while node edits go into the MapManager's NodePanel and Apply is
 * only reported. Some widget rectangles are stored during layout, so they describe the last frame
 * drawn.
 */
#include "frontend/editor/EditorPanel.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/Resources.h"
#include "space/editor/MapManager.h"

namespace tanks::frontend {
namespace {

const ImVec4 kErrorColour{1.0f, 0.45f, 0.35f, 1.0f};
const ImVec4 kGoodColour{0.5f, 0.9f, 0.55f, 1.0f};

// Must directly follow the widget it measures, because ImGui reports the rectangle of the last
// item submitted. The two corners become a corner and a size.
WidgetRect LastItem() {
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// A text field over a std::string (ImGui writes into a fixed buffer).
bool InputString(const char* label, std::string& text, ImGuiInputTextFlags flags) {
    // Room for 31 characters and a terminator. The buffer starts zeroed and at most 31 are copied,
    // so the text always ends in a null; a longer string shows only its first 31.
    std::array<char, 32> buffer{};
    std::strncpy(buffer.data(), text.c_str(), buffer.size() - 1);
    const bool changed = ImGui::InputText(label, buffer.data(), buffer.size(), flags);
    // Without an edit the string is left alone, so merely showing a long text does not shorten it.
    if (changed)
        text = buffer.data();
    return changed;
}

// The folder a map saves into, in words: the full path shows on hover.
std::string SaveFolderWords(const std::filesystem::path& target) {
    const std::string name = "Map/" + target.filename().string();
    // Compares the folder two levels above the file: for data/Map/3.txt that is data. The empty
    // check stops an unset folder from matching a short relative path, whose grandparent is empty
    // too.
    auto inside = [&target](const std::filesystem::path& folder) {
        return !folder.empty() && target.parent_path().parent_path() == folder;
    };
    // The data folder is tried first, so its wording wins if both folders are the same.
    if (inside(Resources::DataDir()))
        return name + " in the data folder";
    if (inside(Resources::UserDataDir()))
        return name + " in your data folder";
    return target.string();
}

}  // namespace

EditorCommand EditorPanel::Draw(MapManager& edited, float windowHeight, float uiScale) {
    // The sections share this one value, so a button in a later section would replace the command
    // of an earlier one in the same frame.
    EditorCommand command = EditorCommand::None;
    width = kWidth * uiScale;
    // Set every frame so the panel follows a resized window. A display 1280 wide at scale 1 puts
    // the left edge at 1280 - 330 = 950.
    ImGui::SetNextWindowPos(ImVec2(ImGui::GetIO().DisplaySize.x - width, 0.0f));
    ImGui::SetNextWindowSize(ImVec2(width, windowHeight));
    ImGui::Begin("Map", nullptr,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                     ImGuiWindowFlags_NoTitleBar);
    const MapScene& scene = *edited.GetArena().scene;
    ImGui::Text("Map %d: %s%s", edited.MapId(), scene.name.c_str(),
                edited.HasUnsavedChanges() ? " (unsaved)" : "");
    const std::filesystem::path target = edited.SaveTarget();
    ImGui::TextWrapped("Saves to %s", SaveFolderWords(target).c_str());
    // Asks about the last item, so no widget may come between the wrapped line and this test.
    if (ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", target.string().c_str());
    ImGui::Separator();
    DrawTools();
    ImGui::Separator();
    DrawNodePanel(edited, command);
    ImGui::Separator();
    DrawCommands(edited, command);
    ImGui::Separator();
    DrawChecks(edited, command);
    ImGui::End();
    return command;
}

void EditorPanel::DrawTools() {
    // ImGui's radio buttons write to a shared int, so the enum is copied out and cast back
    // afterwards. Each button passes its own enumerator's value, which keeps the cast within the
    // enum.
    int mode = static_cast<int>(tool);
    ImGui::RadioButton("Nodes", &mode, static_cast<int>(EditorTool::Nodes));
    ImGui::SameLine();
    ImGui::RadioButton("Brush", &mode, static_cast<int>(EditorTool::Brush));
    ImGui::SameLine();
    ImGui::RadioButton("Spawns, items", &mode, static_cast<int>(EditorTool::Places));
    tool = static_cast<EditorTool>(mode);
    if (tool == EditorTool::Nodes) {
        ImGui::TextDisabled("Left: select. Right: block.");
    } else if (tool == EditorTool::Brush) {
        int paint = static_cast<int>(brush.mode);
        ImGui::RadioButton("Walkable", &paint, static_cast<int>(BrushMode::Walkable));
        ImGui::SameLine();
        ImGui::RadioButton("Blocked", &paint, static_cast<int>(BrushMode::Blocked));
        ImGui::SameLine();
        ImGui::RadioButton("Cost", &paint, static_cast<int>(BrushMode::Cost));
        brush.mode = static_cast<BrushMode>(paint);
        ImGui::SliderInt("Radius", &brush.radius, 0, MapBrush::MaxRadius);
        if (brush.mode == BrushMode::Cost) {
            ImGui::InputInt("Brush cost", &brush.cost);
            // InputInt has no limits of its own; stepping down from 0 gives -1, which is raised
            // back to 0 here.
            brush.cost = std::max(brush.cost, 0);
        }
        ImGui::TextDisabled("Left drag: paint. Right: block one node.");
    } else {
        int kind = static_cast<int>(itemKind);
        ImGui::RadioButton("Health", &kind, static_cast<int>(ItemType::Health));
        ImGui::SameLine();
        ImGui::RadioButton("Shotgun", &kind, static_cast<int>(ItemType::Shotgun));
        ImGui::RadioButton("Rocket launcher", &kind, static_cast<int>(ItemType::Rocket));
        ImGui::SameLine();
        ImGui::RadioButton("Rail gun", &kind, static_cast<int>(ItemType::RailGun));
        itemKind = static_cast<ItemType>(kind);
        ImGui::TextDisabled(
            "Drag a spawn point or item to move it.\n"
            "Left on open ground: add the item.\nRight on an item: remove it.");
    }
}

void EditorPanel::DrawNodePanel(MapManager& edited, EditorCommand& command) {
    // A reference, so the widgets below change the manager's panel fields at once, before Apply is
    // pressed.
    NodePanel& panel = edited.Panel();
    const bool selected = edited.CurrentNode() != nullptr;
    ImGui::Text("Node %s", selected ? panel.idText.c_str() : "(none selected)");
    // With no node selected the widgets are still submitted, greyed and inert. The layout stays
    // put, the rectangles below are still recorded and Apply cannot fire.
    ImGui::BeginDisabled(!selected);
    ImGui::Checkbox("Walkable", &panel.walkable);
    ImGui::SetNextItemWidth(90.0f * ImGui::GetIO().FontGlobalScale);
    // Editing the cost drops the old refusal, which spoke of the earlier text.
    if (InputString("Cost", panel.costText, ImGuiInputTextFlags_AutoSelectAll))
        panel.costError.clear();
    // Taken before the error text is drawn, or the rectangle would be that of the message.
    costField = LastItem();
    if (!panel.costError.empty()) {
        ImGui::SameLine();
        ImGui::PushStyleColor(ImGuiCol_Text, kErrorColour);
        ImGui::TextWrapped("%s", panel.costError.c_str());
        ImGui::PopStyleColor();
    }
    const std::vector<std::string>& names = NodeTypeNames();
    // Clamped for display only: with 5 names an index of 7 shows entry 4, and typeIndex keeps its
    // value until a name is picked. The list must hold at least one name.
    const int current = std::clamp(panel.typeIndex, 0, static_cast<int>(names.size()) - 1);
    ImGui::SetNextItemWidth(120.0f * ImGui::GetIO().FontGlobalScale);
    if (ImGui::BeginCombo("Type", names[static_cast<std::size_t>(current)].c_str())) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (ImGui::Selectable(names[i].c_str(), static_cast<int>(i) == current))
                panel.typeIndex = static_cast<int>(i);
        }
        // EndCombo is called only when BeginCombo returned true, unlike End and EndChild, which
        // are owed either way.
        ImGui::EndCombo();
    }
    if (ImGui::Button("Apply"))
        command = EditorCommand::Apply;
    applyButton = LastItem();
    ImGui::EndDisabled();
}

void EditorPanel::DrawCommands(const MapManager& edited, EditorCommand& command) {
    // Undo and Redo are disabled separately, since either can be available without the other.
    ImGui::BeginDisabled(!edited.CanUndo());
    if (ImGui::Button("Undo"))
        command = EditorCommand::Undo;
    ImGui::EndDisabled();
    ImGui::SameLine();
    ImGui::BeginDisabled(!edited.CanRedo());
    if (ImGui::Button("Redo"))
        command = EditorCommand::Redo;
    ImGui::EndDisabled();
    ImGui::SameLine();
    if (ImGui::Button("Save"))
        command = EditorCommand::Save;
    saveButton = LastItem();
    ImGui::SameLine();
    if (ImGui::Button("Play"))
        command = EditorCommand::Play;
    ImGui::SameLine();
    if (ImGui::Button("Export PNG"))
        command = EditorCommand::ExportPng;
    exportButton = LastItem();
    if (!status.empty())
        ImGui::TextWrapped("%s", status.c_str());
}

void EditorPanel::DrawChecks(MapManager& edited, EditorCommand& command) {
    const MapReport& report = edited.Validation();
    if (report.ok) {
        ImGui::TextColored(kGoodColour, "Map checks: all passed");
        // Leaves before BeginChild, so no EndChild is owed.
        return;
    }
    ImGui::TextColored(kErrorColour, "Map checks: %d problems",
                       static_cast<int>(report.problems.size()));
    // A zero size takes the rest of the panel, so a long list scrolls here while the sections
    // above stay in place.
    ImGui::BeginChild("problems", ImVec2(0.0f, 0.0f), false);
    for (std::size_t i = 0; i < report.problems.size(); ++i) {
        const bool picked = pickedProblem == static_cast<int>(i);
        ImGui::PushStyleColor(ImGuiCol_Text, picked ? kErrorColour : ImVec4(1, 1, 1, 1));
        ImGui::Bullet();
        ImGui::SameLine();
        ImGui::TextWrapped("%s", report.problems[i].c_str());
        ImGui::PopStyleColor();
        // Still refers to the wrapped text: popping a colour submits no item.
        if (ImGui::IsItemClicked()) {
            // The pick is a position in the report, and the row was already coloured above, so the
            // highlight appears in the next frame.
            pickedProblem = static_cast<int>(i);
            command = EditorCommand::ShowProblem;
        }
    }
    ImGui::EndChild();
}

}  // namespace tanks::frontend
