#pragma once
// A cell of the fog grid: two 32-bit ints, made from a float vector by rounding halves to the even
// neighbour, so a position exactly between two cells always lands on the same one.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/Math.h"

namespace farm {

struct Vector2i {
    int32_t x = 0;
    int32_t y = 0;

    constexpr Vector2i() = default;
    constexpr Vector2i(int32_t ax, int32_t ay) : x(ax), y(ay) {}
    /// Rounds each component to the nearest int, halves to even; a component that is infinite,
    /// not a number or beyond the int range gives the smallest int.
    explicit Vector2i(const Vector2& v) : x(Round(v.x)), y(Round(v.y)) {}

    static int32_t Round(float value);

    /// Index 0 is x, any other index y.
    int32_t& operator[](int index) { return index == 0 ? x : y; }
    int32_t operator[](int index) const { return index == 0 ? x : y; }

    Vector2 vector2() const { return {float(x), float(y)}; }
    /// The components swapped, no sign change.
    constexpr Vector2i perp() const { return {y, x}; }
    constexpr int32_t sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const;
    constexpr int32_t manhattanMagnitude() const { return (x < 0 ? -x : x) + (y < 0 ? -y : y); }

    static constexpr Vector2i zero() { return {0, 0}; }
    static constexpr Vector2i one() { return {1, 1}; }

    /// "(x, y)".
    std::string ToString() const;

    friend constexpr bool operator==(Vector2i a, Vector2i b) = default;
    friend constexpr Vector2i operator+(Vector2i a, Vector2i b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2i operator-(Vector2i a, Vector2i b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator+(Vector2i a, const Vector2& b) { return a.vector2() + b; }
    friend Vector2 operator+(const Vector2& a, Vector2i b) { return a + b.vector2(); }
    friend constexpr Vector2i operator*(Vector2i a, int32_t s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2i operator*(int32_t s, Vector2i a) { return a * s; }
    friend Vector2 operator*(Vector2i a, float s) { return a.vector2() * s; }
    friend Vector2 operator*(float s, Vector2i a) { return a.vector2() * s; }
};

}  // namespace farm

template <>
struct std::hash<farm::Vector2i> {
    size_t operator()(farm::Vector2i v) const noexcept { return size_t(uint32_t(v.x ^ v.y)); }
};
