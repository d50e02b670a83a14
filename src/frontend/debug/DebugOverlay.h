#pragma once
// The debug overlay of a battle: a look into one tank's mind, drawn over the game.
//
// Keys (read from Input each frame, before the battle's frame):
//   F3        opens and closes the overlay
//   Tab       selects the next living tank (in the battle's order); so does a left click on
//             a tank while the overlay is open, and that click is the overlay's, not the game's
//   1 to 6    while open: toggle brain, path, memory, perception, weapons, navigation; the
//             presses are taken from the game, which then does not switch weapons
// Without a choice of its own the overlay describes the tank the camera follows; when the
// camera is moved to another tank (the previous / next buttons), the overlay follows it.
// While open, the view centres on the selected tank, in the room beside the panel.
//
// The overlay reads the battle only through its read-only view and a MindView of the
// selected tank, refilled after every frame (the same view, so it allocates nothing once
// its lists have grown); it changes nothing in the battle.
#include <optional>

#include "brain/MindView.h"
#include "frontend/debug/DebugCategory.h"
#include "platform/Vector2.h"

namespace tanks {
class BattleView;
class Input;
class Tank;
}  // namespace tanks

namespace tanks::frontend {

class Canvas;
class Camera;

class DebugOverlay {
public:
    // F3, Tab and, while open, the number keys. Takes the number keys' presses it uses.
    void ReadKeys(Input& input, const BattleView& view);
    // A left click at the world point `world`: selects the living tank under it. True when
    // it did (the click is the overlay's).
    bool SelectAt(Vector2 world, const BattleView& view);
    // After the battle's frame: keeps the selection on a living tank and views its mind.
    void Update(const BattleView& view);

    void DrawWorld(Canvas& canvas, const Camera& camera) const;
    // [Units: `scale` renderer pixels per 720p pixel]
    void DrawPanel(Canvas& canvas, float scale) const;

    bool IsOpen() const { return open; }
    void SetOpen(bool value) { open = value; }
    const DebugCategories& Categories() const { return categories; }
    void Toggle(DebugCategory c) { categories.Toggle(c); }
    // The entity id of the selected tank; -1 for none.
    int SelectedId() const { return selected; }
    void Select(int tankId) { selected = tankId; }
    // The selected tank's mind after the last Update; null when closed or without a tank.
    const MindView* Mind() const { return open && hasMind ? &mind : nullptr; }
    // Where the view should centre while open: the selected tank, in the middle of the
    // screen beside the panel. [Units: world units; `scale` as for DrawPanel]
    std::optional<Vector2> Focus(const Camera& camera, float scale) const;

private:
    void SelectNext(const BattleView& view);

    bool open = false;
    DebugCategories categories;
    int selected = -1;
    int lastFollowed = -1;  // the followed tank at the last Update
    MindView mind;
    bool hasMind = false;
};

}  // namespace tanks::frontend
