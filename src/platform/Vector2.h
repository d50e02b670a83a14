#pragma once
// A 2D vector of two 32-bit floats on the map plane (x to the right, y up).
//
// Conventions every caller relies on:
// - normalising a vector of length 0.00001 or less gives the zero vector;
// - two vectors are equal when the squared length of their difference is below 1e-10.
#include <cmath>

namespace tanks {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float px, float py) : x(px), y(py) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }

    // Approximate equality: closer than 0.00001.
    bool operator==(Vector2 o) const { return (*this - o).LengthSq() < 1e-10f; }
    bool operator!=(Vector2 o) const { return !(*this == o); }
    // Exact, bit-for-bit comparison of the components.
    constexpr bool ExactlyEquals(Vector2 o) const { return x == o.x && y == o.y; }

    constexpr float LengthSq() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSq()); }

    // The unit vector along this one, or zero when the length is 0.00001 or less.
    Vector2 Normalized() const {
        float len = Length();
        return len > 1e-5f ? *this / len : Zero();
    }
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
    static constexpr float DistanceSq(Vector2 a, Vector2 b) { return (a - b).LengthSq(); }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }

    // Unsigned angle between two vectors in degrees, 0 to 180 (0 when either is ~zero).
    static float Angle(Vector2 from, Vector2 to) {
        float denom = std::sqrt(from.LengthSq() * to.LengthSq());
        if (denom < 1e-15f)
            return 0.0f;
        float c = Dot(from, to) / denom;
        c = c < -1.0f ? -1.0f : (c > 1.0f ? 1.0f : c);
        return std::acos(c) * 57.29578f;
    }
    // Signed angle from one vector to the other in degrees; counter-clockwise is positive.
    static float SignedAngle(Vector2 from, Vector2 to) {
        float sign = (from.x * to.y - from.y * to.x) >= 0.0f ? 1.0f : -1.0f;
        return Angle(from, to) * sign;
    }
};

constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

}  // namespace tanks
