#pragma once
// The game's look for Dear ImGui: dark translucent panels over the scene, light text, the
// HUD's warm accent for what has focus or is chosen, rounded corners, generous spacing, all
// sized by `scale` (output pixels per 720p pixel).
struct ImGuiStyle;

namespace tanks::frontend {

void ApplyMenuStyle(ImGuiStyle& style, float scale);

}  // namespace tanks::frontend
