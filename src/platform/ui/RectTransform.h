#pragma once
// Where a widget sits: a rectangle placed relative to its parent's rectangle by anchors, a pivot,
// an anchored position and a size difference; turned by the object's own local rotation about the
// screen normal (degrees, counter-clockwise) and scaled by its local scale. A root canvas covers
// the screen; an object of a widget tree without a RectTransform lays out as a default one.
// Screen positions are pixels from the lower-left corner, y up (the window app flips SDL's y).

#include <array>
#include <string_view>

#include <glm/mat3x3.hpp>

#include "platform/core/Component.h"
#include "platform/ui/UiRect.h"

namespace farm {

class Canvas;

/// An object's rectangle on screen: its local frame (origin at the pivot, canvas units) to pixels.
struct UiFrame {
    glm::mat3 toScreen{1.0f};
    Vector2 size{0, 0};
    /// Lower-left corner in the local frame: -pivot x size.
    Vector2 min{0, 0};

    Vector2 ToScreen(Vector2 local) const;
    /// The local point under a screen point (a frame scaled to nothing gives the origin).
    Vector2 ToLocal(Vector2 screen) const;
    bool Contains(Vector2 screen) const;
};

class RectTransform : public Component {
public:
    static constexpr std::string_view kTypeName = "RectTransform";

    /// Fractions of the parent's rectangle where the corners are tied; equal anchors pin a point.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    /// The point of this rectangle (fractions of its size) that sits at the anchored position.
    Vector2 pivot{0.5f, 0.5f};
    /// The pivot's offset from the anchors' reference point, canvas units.
    Vector2 anchoredPosition{0, 0};
    /// Size minus the anchors' span; the size itself when both anchors are equal.
    Vector2 sizeDelta{100, 100};

    static void Describe(Fields<RectTransform>& f) {
        f("anchorMin", &RectTransform::anchorMin)("anchorMax", &RectTransform::anchorMax);
        f("pivot", &RectTransform::pivot)("anchoredPosition", &RectTransform::anchoredPosition);
        f("sizeDelta", &RectTransform::sizeDelta);
    }

    /// Degrees about the screen normal, from the transform's local rotation.
    float rotation() const;
    void SetRotation(float degrees);

    /// The rectangle in its own frame (origin at the pivot), canvas units.
    UiRect rect() const;
    UiFrame frame() const;
    /// Corners in pixels: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector2, 4> GetScreenCorners() const;
    /// The bounds of the corners in pixels.
    UiRect screenRect() const;
    /// The pivot in pixels.
    Vector2 screenPosition() const;
    /// Moves the pivot to a screen point by changing anchoredPosition.
    void SetScreenPosition(Vector2 screen);
    bool ContainsScreenPoint(Vector2 screen) const;
};

/// The frame of any object of a widget tree.
UiFrame FrameOf(const SceneObject& object);
/// The same for a screen size fetched once by the caller (walks over many widgets).
UiFrame FrameOf(const SceneObject& object, Vector2 screenPixels);
/// The screen's size in pixels.
Vector2 ScreenPixels();
/// The frame an outermost canvas (or, with none, the root of a tree) gives its children.
UiFrame ScreenFrame(const Canvas* canvas, Vector2 screenPixels);
/// `child`'s frame, laid out in its parent's.
UiFrame ChildFrame(const UiFrame& parent, const SceneObject& child);

}  // namespace farm
