/*
 * Evaluates a curve by finding the two keys around a time and blending their values, linearly or
 * with cubic Hermite weights. The constructor sorts the keys, which the binary search in Evaluate
 * relies on.
 */
#include "platform/Curve.h"

#include <algorithm>

namespace tanks {

Curve::Curve(std::vector<Key> curveKeys) : keys(std::move(curveKeys)) {
    // Stable, so keys that share a time keep their given order and form a jump there.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

Curve Curve::Linear(std::vector<Key> points) {
    Curve curve(std::move(points));
    curve.linear = true;
    return curve;
}

Curve Curve::EaseInOut(float from, float to) {
    return Curve({{0.0f, from, 0.0f}, {1.0f, to, 0.0f}});
}

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0.0f;
    if (!(time > keys.front().time))  // also a time that is not a number
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    // The checks above ensure that a later key exists and has one before it.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0.0f)
        return b.value;
    float t = (time - a.time) / span;
    if (linear)
        return a.value + (b.value - a.value) * t;
    float t2 = t * t, t3 = t2 * t;
    float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    float h10 = t3 - 2.0f * t2 + t;
    float h01 = -2.0f * t3 + 3.0f * t2;
    float h11 = t3 - t2;
    // Slopes are per unit of time, so span scales them to t. EaseInOut(0, 10) at 0.25 has h01 =
    // 0.15625 and gives 1.5625.
    return h00 * a.value + h10 * span * a.slope + h01 * b.value + h11 * span * b.slope;
}

}  // namespace tanks
