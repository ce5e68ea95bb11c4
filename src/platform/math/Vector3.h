/*
 * Three floats handled by value, with arithmetic on each coordinate, that convert to and from
 * Vector2 without a cast. Widening sets z to 0 and narrowing drops it, so a round trip through
 * Vector2 loses the depth. Magnitude() and Distance() count z.
 */
#pragma once
#include <cmath>

#include "platform/math/Vector2.h"

namespace pc {

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: mirrors the engine's implicit widening

    constexpr Vector2 XY() const { return {x, y}; }
    // Lets a Vector3 go wherever a Vector2 is expected; Vector2::Distance therefore accepts two of
    // them and ignores z.
    constexpr operator Vector2() const { return {x, y}; }  // NOLINT

    // The left operand decides the type: (1, 2, 3) plus the Vector2 (1, 1) is (2, 3, 3), while the
    // reverse order gives the Vector2 (2, 3).
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // t is not clamped, so values outside 0 to 1 run past the ends.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
};

}  // namespace pc
