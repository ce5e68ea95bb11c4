/*
 * A pair of floats handled by value, with arithmetic done on each coordinate separately. The
 * binary operators return new vectors, while += and -= change the left one in place. Distance()
 * and Normalized() both rest on Magnitude().
 */
#pragma once
#include <cmath>

namespace pc {

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Exact comparison without a tolerance, so computed positions that look alike may differ.
    constexpr bool operator==(const Vector2&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when comparing lengths: closer than 5 means below 25 here.
    float SqrMagnitude() const { return x * x + y * y; }
    /// Neither coordinate is NaN or infinite.
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }
    // A length of 1e-6 or less gives the zero vector instead of dividing by almost nothing.
    Vector2 Normalized() const {
        float m = Magnitude();
        return m > 1e-6f ? Vector2{x / m, y / m} : Vector2{};
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // Unlike Mathf::Lerp, t is not clamped: 1.5 lands half the distance beyond b.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

}  // namespace pc
