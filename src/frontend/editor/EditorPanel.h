#pragma once
// The map editor's panel (Dear ImGui), docked at the right: the map and where it saves,
// the tools (nodes, brush, spawn points and items), the node panel (id, walkable, cost
// with the reason a cost is refused beside it, type, Apply), the commands (Undo, Redo,
// Save, Play, Export PNG), the last message and the map checks, each problem a line that
// shows its place when clicked.
#include <optional>
#include <string>

#include "space/editor/MapBrush.h"
#include "vocabulary/Config.h"

namespace tanks {
class MapManager;
}

namespace tanks::frontend {

enum class EditorTool { Nodes = 0, Brush = 1, Places = 2 };

enum class EditorCommand { None, Apply, Undo, Redo, Save, Play, ExportPng, ShowProblem };

// A widget's rectangle on screen [Units: window coordinates], for tests that click it.
struct WidgetRect {
    float x = 0, y = 0, width = 0, height = 0;
    float CentreX() const { return x + width * 0.5f; }
    float CentreY() const { return y + height * 0.5f; }
};

class EditorPanel {
public:
    static constexpr float kWidth = 330.0f;  // [Units: window coordinates, before scaling]

    // Lays the panel out for this frame; the command a button gave, if any.
    EditorCommand Draw(MapManager& tool, float windowHeight, float uiScale);

    EditorTool tool = EditorTool::Nodes;
    MapBrush brush;
    ItemType itemKind = ItemType::Health;
    std::string status;      // the last message (saved where, exported where, why not)
    int pickedProblem = -1;  // the problem whose place is shown

    // Where the last frame put these (tests click them).
    WidgetRect costField;
    WidgetRect applyButton;
    WidgetRect saveButton;
    WidgetRect exportButton;
    float width = kWidth;  // [Units: window coordinates] as laid out

private:
    void DrawNodePanel(MapManager& tool, EditorCommand& command);
    void DrawTools();
    void DrawCommands(const MapManager& tool, EditorCommand& command);
    void DrawChecks(MapManager& tool, EditorCommand& command);
};

}  // namespace tanks::frontend
