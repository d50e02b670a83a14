#pragma once
// The in-match panels drawn with Dear ImGui over the battle: the pause menu (resume,
// restart, the sound switch, scores, quit), the match result (next match) and the series
// result (play again, back to the menu), the kill/death score panel (opened with Space or
// its button, closed with its button or Escape), the button that opens it, and the
// game-speed panel while the player watches the bots. Their buttons go
// through the in-match menu's press delay. Also a short notice line (where a screenshot
// went) over any screen.
#include <string>

namespace tanks {
class BattleView;
class IngameMenu;
}  // namespace tanks

namespace tanks::frontend {

class GuiLayer;

void DrawBattlePanels(const GuiLayer& gui, IngameMenu& menu, const BattleView& view);
// While a panel is open its buttons answer the keys (Space presses the focused one, where
// in play it opens the scores); only Escape still reaches the in-match menu's own rule.
bool PanelsTakeKeys(const IngameMenu& menu);
// `text` at the bottom of the screen while `secondsLeft` is above 0, fading at the end.
void DrawNotice(const GuiLayer& gui, const std::string& text, float secondsLeft);

}  // namespace tanks::frontend
