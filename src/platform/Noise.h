#pragma once
// Two-dimensional Perlin noise with values in [0, 1], smooth in both inputs and the
// same on every run (its gradient table is fixed). Each thread keeps its last few answers,
// so asking the same point again costs a look-up.
namespace tanks {

class Noise {
public:
    // [Limit: result 0 to 1] Equal inputs give equal results; neighbouring inputs give
    // neighbouring results.
    static float Perlin(float x, float y);
};

}  // namespace tanks
