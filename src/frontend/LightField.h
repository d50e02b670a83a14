#pragma once
// The lights of a lit arena (the night map): the scene's lamps, a pool around every living
// tank and every item lying on the map, over the scene's ambient level. Painters shade
// what they draw by the light where it stands; the light painter draws the pools.
//
// Rebuilt each frame from the battle view; the list is sized once, so a frame allocates
// nothing.
#include <span>
#include <vector>

#include "platform/Color.h"
#include "platform/Vector2.h"

namespace tanks {
class BattleView;
}

namespace tanks::frontend {

struct LightSource {
    Vector2 position;    // [Units: world units]
    float range = 1.0f;  // [Units: world units] where the light has faded out
    Color colour;
};

class LightField {
public:
    static constexpr std::size_t kCapacity = 96;
    static constexpr float kTankRange = 3.2f;
    static constexpr float kItemRange = 1.7f;

    LightField() { lights.reserve(kCapacity); }

    // The scene's lamps, then the pools of the living tanks and the items lying out.
    void Build(const BattleView& view);
    // The scene's lamps alone (what stays put for the whole match).
    void BuildLamps(const BattleView& view);
    const std::vector<LightSource>& Lights() const { return lights; }
    // The lights that move or come and go: the tanks' and the items'.
    std::span<const LightSource> Moving() const {
        return std::span<const LightSource>(lights).subspan(lampCount);
    }
    Color Ambient() const { return ambient; }
    // The light reaching `p`: the ambient plus every light's share, each channel at most 1.
    Color Level(Vector2 p) const;
    // `c` as lit at `p` (alpha kept).
    Color Shade(Color c, Vector2 p) const;

private:
    void Add(Vector2 position, float range, Color colour);

    std::vector<LightSource> lights;
    std::size_t lampCount = 0;
    Color ambient{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace tanks::frontend
