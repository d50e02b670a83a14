#include "frontend/SlugTrails.h"

#include "arms/projectiles/Projectile.h"
#include "platform/SceneObject.h"
#include "scene/BattleView.h"

namespace tanks::frontend {

bool SlugTrails::Known(const Projectile* slug) const {
    for (std::size_t i = 0; i < count_; ++i) {
        if (lines_[i].slug == slug && lines_[i].age <= 0.0f)
            return true;
    }
    return false;
}

void SlugTrails::Observe(const BattleView& view, float gameSeconds) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count_; ++i) {
        SlugLine line = lines_[i];
        line.age += gameSeconds;
        if (line.age < kFadeTime)
            lines_[kept++] = line;
    }
    count_ = kept;
    for (const Projectile* projectile : view.Projectiles()) {
        if (projectile->Object().Tag() != RenderTag::Slug || Known(projectile))
            continue;
        if (count_ == kCapacity)
            break;
        lines_[count_++] = {projectile, projectile->Origin(), projectile->Pos(), 0.0f};
    }
    // A pooled slug object is reused: once aged, it is recognised by pointer no more.
    for (std::size_t i = 0; i < count_; ++i) {
        if (lines_[i].age > 0.0f)
            lines_[i].slug = nullptr;
    }
}

}  // namespace tanks::frontend
