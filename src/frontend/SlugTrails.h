#pragma once
// The rail gun's lines as they fade: a slug crosses its whole path in one update and is
// gone the next, so each one seen in the battle view is remembered here with its ends and
// fades over kFadeTime seconds of game time. Sized once; a frame allocates nothing.
#include <array>
#include <cstddef>

#include "platform/Vector2.h"

namespace tanks {
class BattleView;
class Projectile;
}  // namespace tanks

namespace tanks::frontend {

struct SlugLine {
    const Projectile* slug = nullptr;  // only to recognise it while it is still listed
    Vector2 from;
    Vector2 to;
    float age = 0.0f;  // [Units: game seconds]
};

class SlugTrails {
public:
    static constexpr float kFadeTime = 0.45f;
    static constexpr std::size_t kCapacity = 32;

    // Ages the lines by `gameSeconds` and takes up the slugs the view lists now.
    void Observe(const BattleView& view, float gameSeconds);
    void Clear() { count = 0; }

    std::size_t Count() const { return count; }
    const SlugLine& Line(std::size_t i) const { return lines[i]; }

private:
    bool Known(const Projectile* slug) const;

    std::array<SlugLine, kCapacity> lines{};
    std::size_t count = 0;
};

}  // namespace tanks::frontend
