#pragma once
// An axis-aligned rectangle by its lower-left corner and size: screen pixels (y up) for widgets,
// texture pixels for sprites.

#include "platform/core/Fields.h"

namespace farm {

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const UiRect&) const = default;

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    /// Edges included, so neighbouring widgets both claim a shared edge.
    bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }

    static void Describe(Fields<UiRect>& f) {
        f("x", &UiRect::x)("y", &UiRect::y)("width", &UiRect::width)("height", &UiRect::height);
    }
};

}  // namespace farm
