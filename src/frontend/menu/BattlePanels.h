#pragma once
// The in-match panels drawn with Dear ImGui over the battle: the kill/death score panel
// (opened with Space or its button, closed with its button or Escape), the button that
// opens it, and the game-speed panel while the player watches the bots. Their buttons go
// through the in-match menu's press delay. Also a short notice line (where a screenshot
// went) over any screen.
#include <string>

namespace tanks {
class IngameMenu;
}

namespace tanks::frontend {

class GuiLayer;

void DrawBattlePanels(const GuiLayer& gui, IngameMenu& menu);
// `text` at the bottom of the screen while `secondsLeft` is above 0, fading at the end.
void DrawNotice(const GuiLayer& gui, const std::string& text, float secondsLeft);

}  // namespace tanks::frontend
