/*
 * Keeps fading lines packed at the front of a fixed array, ageing the old ones before taking up
 * new slugs at age 0.
 */
#include "frontend/SlugTrails.h"

#include "arms/projectiles/Projectile.h"
#include "platform/SceneObject.h"
#include "scene/BattleView.h"

namespace tanks::frontend {

bool SlugTrails::Known(const Projectile* slug) const {
    for (std::size_t i = 0; i < count; ++i) {
        // Age stays 0 while no game time passes, so a slug seen again during a pause is not added
        // twice.
        if (lines[i].slug == slug && lines[i].age <= 0.0f)
            return true;
    }
    return false;
}

void SlugTrails::Observe(const BattleView& view, float gameSeconds) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        SlugLine line = lines[i];
        line.age += gameSeconds;
        // Survivors move down in place, in order; `kept` never passes i, so no unread line is
        // overwritten.
        if (line.age < kFadeTime)
            lines[kept++] = line;
    }
    count = kept;
    for (const Projectile* projectile : view.Projectiles()) {
        if (projectile->Object().Tag() != RenderTag::Slug || Known(projectile))
            continue;
        // When full, the lines already fading stay and further slugs are left out.
        if (count == kCapacity)
            break;
        lines[count++] = {projectile, projectile->Origin(), projectile->Pos(), 0.0f};
    }
    // A pooled slug object is reused: once aged, it is recognised by pointer no more.
    for (std::size_t i = 0; i < count; ++i) {
        if (lines[i].age > 0.0f)
            lines[i].slug = nullptr;
    }
}

}  // namespace tanks::frontend
