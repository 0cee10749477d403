#pragma once
// A rectangle by its lower-left corner and size: pixels for sprites, 0..1 for camera viewports.

#include "platform/core/Fields.h"

namespace farm {

struct Rect2D {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect2D&) const = default;

    bool Contains(const Vector2& p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }

    static void Describe(Fields<Rect2D>& f) {
        f("x", &Rect2D::x)("y", &Rect2D::y)("width", &Rect2D::width)("height", &Rect2D::height);
    }
};

}  // namespace farm
