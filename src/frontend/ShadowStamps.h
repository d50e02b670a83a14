#pragma once
// Pictures of the soft shadows of shapes that recur frame after frame at any angle (a
// tank's hull, its barrel), one for each step of the angle: a copy is many times cheaper
// for the software renderer than the feathered triangles of a shadow, which it blends
// through a scratch picture of each triangle's bounding box.
//
// A shape is a rectangle about its centre, in pixels with y down. A picture holds the
// shadow's colour, its alpha the rectangle's blur across a square `feather` wide: fading
// from full a half feather inside each edge to clear a half feather outside, as a
// feathered edge does, and never darker in all than the rectangle, however thin. It is
// the same when turned half way round, so kSteps steps cover half a turn. A few shapes are
// kept, each with its pictures, by size, feather and colour; when all are taken the one
// used longest ago is dropped. Textures are made only for a shape or step not yet kept.
// Each picture's alpha is kept as a mask too, for blending the shadow straight into the
// window's pixels (BlendMask) where the software renderer draws there.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

#include "frontend/OwnedTexture.h"
#include "frontend/PixelBlend.h"
#include "platform/Vector2.h"

namespace tanks::frontend {

struct ShadowShape {
    Vector2 size;          // [Units: pixels]
    float feather = 0.0f;  // [Units: pixels] of the soft edge
    SDL_Color colour{};

    bool operator==(const ShadowShape& other) const;
};

class ShadowStamps {
public:
    static constexpr int kSteps = 64;
    static constexpr int kShapes = 6;
    static constexpr float kStepDegrees = 180.0f / kSteps;

    struct Stamp {
        SDL_Texture* texture = nullptr;  // null when none can be made
        int halfWidth = 0;               // [Units: pixels] from the shape's centre to an edge
        int halfHeight = 0;
        AlphaMask mask;  // the same picture's alpha, to blend the shape's colour straight
    };

    // The step nearest `degrees`, from 0 to kSteps - 1.
    static int StepOf(float degrees);

    // The picture of `shape` turned by the step nearest `degrees` (from +x towards +y),
    // with the shape's centre at its middle, on a pixel corner.
    Stamp Find(SDL_Renderer& renderer, const ShadowShape& shape, float degrees);

private:
    struct Kept {
        ShadowShape shape;
        std::uint64_t lastUse = 0;
        std::array<Stamp, kSteps> stamps;
        std::array<OwnedTexture, kSteps> textures;
        std::array<std::vector<Uint8>, kSteps> alphas;
        std::array<std::vector<SDL_Point>, kSteps> spans;
    };

    // Draws the picture of `entry`'s shape at `step`.
    Stamp Draw(SDL_Renderer& renderer, Kept& entry, int step);

    std::array<Kept, kShapes> kept;
    std::uint64_t clock = 0;
    std::vector<Uint32> pixels;  // scratch
};

}  // namespace tanks::frontend
