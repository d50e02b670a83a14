/*
 * Gathers the light sources of a frame into one list and answers how brightly a point is lit by
 * summing them over the ambient level. Lamps go in first and their count is noted, so the rest of
 * the list is the moving lights. Level and Shade read what the last build left.
 */
#include "frontend/LightField.h"

#include <algorithm>

#include "agent/Tank.h"
#include "arms/triggers/Trigger.h"
#include "platform/SceneObject.h"
#include "scene/BattleView.h"
#include "space/map/MapScene.h"

namespace tanks::frontend {
namespace {

constexpr Color kTankLight{1.0f, 0.93f, 0.78f, 1.0f};
constexpr Color kItemLight{0.75f, 0.95f, 0.85f, 1.0f};

}  // namespace

void LightField::Add(Vector2 position, float range, Color colour) {
    // Past kCapacity a light is dropped rather than the reserved list grown; as lamps are added
    // first, tanks and then items lose out.
    if (lights.size() < kCapacity)
        lights.push_back({position, range, colour});
}

void LightField::BuildLamps(const BattleView& view) {
    lights.clear();
    const MapScene& scene = view.Scene();
    ambient = scene.ambient;
    if (scene.lights != nullptr) {
        for (const auto& light : scene.lights->Children()) {
            if (light->ActiveInHierarchy())
                Add(light->WorldPosition(), std::max(light->Value(), 0.5f), light->GetColor());
        }
    }
    // Moving() starts at this index, so it must be set before any tank or item is added.
    lampCount = lights.size();
}

void LightField::Build(const BattleView& view) {
    BuildLamps(view);
    for (const Tank* tank : view.Tanks()) {
        if (tank->IsAlive() && tank->View() != nullptr && tank->View()->ActiveInHierarchy())
            Add(tank->Pos(), kTankRange, kTankLight);
    }
    for (const Trigger* item : view.Items()) {
        if (item->IsActive() && item->Kind() != TriggerKind::SoundNotify)
            Add(item->Pos(), kItemRange, kItemLight);
    }
}

Color LightField::Level(Vector2 p) const {
    Color level = ambient;
    for (const LightSource& light : lights) {
        const float d2 = (p - light.position).LengthSq();
        const float r2 = light.range * light.range;
        if (d2 >= r2)
            continue;
        // Fades with the squared distance, which needs no square root: at half the range the share
        // is 1 - 0.25 = 0.75.
        const float share = 1.0f - d2 / r2;
        level.r += light.colour.r * share;
        level.g += light.colour.g * share;
        level.b += light.colour.b * share;
    }
    return {std::min(level.r, 1.0f), std::min(level.g, 1.0f), std::min(level.b, 1.0f), 1.0f};
}

Color LightField::Shade(Color c, Vector2 p) const {
    const Color level = Level(p);
    return {c.r * level.r, c.g * level.g, c.b * level.b, c.a};
}

}  // namespace tanks::frontend
