#pragma once
// A curve authored as content: keys of (time, value) joined smoothly (cubic Hermite
// with a slope per key) or by straight lines. Before the first key it holds the first
// value, after the last key the last value.
#include <vector>

namespace tanks {

class Curve {
public:
    struct Key {
        float time;
        float value;
        float slope = 0.0f;  // value per unit of time at the key (smooth curves)
    };

    Curve() = default;
    // A smooth curve through `curveKeys` (sorted by time) with their slopes.
    explicit Curve(std::vector<Key> curveKeys);
    // Straight lines between the points.
    static Curve Linear(std::vector<Key> points);
    // From (0, from) to (1, to), easing in and out (zero slope at both ends).
    static Curve EaseInOut(float from, float to);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
    bool linear = false;
};

}  // namespace tanks
