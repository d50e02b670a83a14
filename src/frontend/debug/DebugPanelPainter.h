#pragma once
// The debug overlay's text panel, on the left below the status panel: the overlay's keys
// and its categories (those on show bright), the selected tank, and, as their categories
// are on, its brain (the goal tree top first with statuses, and each evaluator's last
// score with the winner marked), its weapons (each carried weapon's rating at the target's
// distance, the one in hand marked, the aim's lead and noise) and the path worker (its
// queue, the last search's expansions and time, a search still pending).
#include "frontend/debug/DebugCategory.h"

namespace tanks {
struct MindView;
}

namespace tanks::frontend {

class Canvas;

// [Units: renderer pixels] How far from the screen's left edge the panel reaches.
float MindPanelRight(float scale);

// `mind` null: no tank to describe. [Units: `scale` renderer pixels per 720p pixel]
void DrawMindPanel(Canvas& canvas, const MindView* mind, const DebugCategories& shown, float scale);

}  // namespace tanks::frontend
