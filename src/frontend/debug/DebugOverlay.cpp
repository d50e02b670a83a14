/*
 * Keeps one tank selected from frame to frame and shows its mind both in the world and as a panel.
 * Key presses and clicks change the selected id or what is on show; Update then settles that id on
 * a living tank and refills the mind view. Drawing and Focus read the view through Mind(), so a
 * selection made after Update shows its mind only at the next one.
 */
#include "frontend/debug/DebugOverlay.h"

#include <array>

#include "agent/Tank.h"
#include "brain/MindViewBuilder.h"
#include "frontend/Camera.h"
#include "frontend/Canvas.h"
#include "frontend/debug/DebugPanelPainter.h"
#include "frontend/debug/DebugWorldPainter.h"
#include "platform/Input.h"
#include "scene/BattleView.h"

namespace tanks::frontend {
namespace {

// A key's index here is cast to a DebugCategory, so the order must match that enum.
constexpr std::array<Key, kDebugCategories> kCategoryKeys = {Key::Num1, Key::Num2, Key::Num3,
                                                             Key::Num4, Key::Num5, Key::Num6};
// How far from a tank's centre a click still picks it. [Units: tank radii]
constexpr float kPickRadii = 1.4f;

// Dead tanks are found too, so callers test IsAlive themselves; an id not in the view gives null.
const Tank* FindTank(const BattleView& view, int id) {
    for (const Tank* tank : view.Tanks()) {
        if (tank->ID() == id)
            return tank;
    }
    return nullptr;
}

int IdOf(const Tank* tank) {
    return tank != nullptr ? tank->ID() : -1;
}

}  // namespace

void DebugOverlay::ReadKeys(Input& input, const BattleView& view) {
    if (input.GetKeyDown(Key::F3))
        open = !open;
    if (!open)
        return;
    if (input.GetKeyDown(Key::Tab))
        SelectNext(view);
    for (std::size_t i = 0; i < kCategoryKeys.size(); ++i) {
        if (input.GetKeyDown(kCategoryKeys[i])) {
            categories.Toggle(static_cast<DebugCategory>(i));
            input.TakeKeyDown(kCategoryKeys[i]);
        }
    }
}

// The living tank after the selected one, in the battle's order, round to the first.
void DebugOverlay::SelectNext(const BattleView& view) {
    const std::vector<Tank*>& tanks = view.Tanks();
    // With nothing selected the walk starts after the followed tank; if that is not in the list
    // either, it starts at index 0.
    const int from = selected >= 0 ? selected : IdOf(view.Followed());
    std::size_t start = 0;
    for (std::size_t i = 0; i < tanks.size(); ++i) {
        if (tanks[i]->ID() == from)
            start = i + 1;
    }
    // The modulo wraps the walk: with four tanks and the third selected, start is 3 and the order
    // is 3, 0, 1, 2. The selected tank comes last, so it stays selected when it alone is living.
    for (std::size_t n = 0; n < tanks.size(); ++n) {
        const Tank* tank = tanks[(start + n) % tanks.size()];
        if (tank->IsAlive()) {
            selected = tank->ID();
            return;
        }
    }
}

bool DebugOverlay::SelectAt(Vector2 world, const BattleView& view) {
    if (!open)
        return false;
    const Tank* best = nullptr;
    float bestDistSq = 0.0f;
    for (const Tank* tank : view.Tanks()) {
        const float reach = tank->BRadius() * kPickRadii;
        const float distSq = Vector2::DistanceSq(tank->Pos(), world);
        // Where two reaches overlap, the nearest centre wins. A radius of 0.5 gives a reach of
        // 0.7, compared as squares.
        if (tank->IsAlive() && distSq <= reach * reach &&
            (best == nullptr || distSq < bestDistSq)) {
            best = tank;
            bestDistSq = distSq;
        }
    }
    if (best == nullptr)
        return false;
    selected = best->ID();
    return true;
}

void DebugOverlay::Update(const BattleView& view) {
    const int followed = IdOf(view.Followed());
    // While lastFollowed is still -1, as before the first Update, a tank selected beforehand keeps
    // its place.
    if (followed != lastFollowed) {
        // The camera went to another tank (or the battle began): describe that one.
        if (lastFollowed >= 0 || selected < 0)
            selected = followed;
        lastFollowed = followed;
    }
    const Tank* tank = FindTank(view, selected);
    if (tank == nullptr || !tank->IsAlive()) {
        const Tank* fallback = view.Followed();
        // The followed tank is the first replacement for a dead or vanished selection; SelectNext
        // steps in only when that one is no use either.
        selected = fallback != nullptr && fallback->IsAlive() ? fallback->ID() : -1;
        if (selected < 0)
            SelectNext(view);
        tank = FindTank(view, selected);
    }
    hasMind = open && tank != nullptr && tank->IsAlive();
    if (hasMind)
        FillMindView(*tank, mind);
}

std::optional<Vector2> DebugOverlay::Focus(const Camera& camera, float scale) const {
    const MindView* m = Mind();
    if (m == nullptr)
        return std::nullopt;
    // The panel covers the left of the screen: move the view left by half of it.
    const float shift = MindPanelRight(scale) * 0.5f / camera.PixelsPerUnit();
    // At scale 1 the panel ends at 336 pixels, so with 40 pixels per unit the shift is 168 / 40 =
    // 4.2 units.
    return m->position - Vector2{shift, 0.0f};
}

void DebugOverlay::DrawWorld(Canvas& canvas, const Camera& camera) const {
    if (const MindView* m = Mind()) {
        canvas.SetTransform(camera.Transform());
        DrawMindInWorld(canvas, *m, categories, camera.PixelsPerUnit());
    }
}

void DebugOverlay::DrawPanel(Canvas& canvas, float scale) const {
    if (open)
        DrawMindPanel(canvas, Mind(), categories, scale);
}

}  // namespace tanks::frontend
