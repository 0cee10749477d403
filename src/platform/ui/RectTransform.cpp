/*
 * Works out where a widget's rectangle lands on screen by multiplying 2D affine matrices from the
 * outermost canvas down. FrameOf climbs the parents, starts from ScreenFrame and applies
 * ChildFrame once per level; the rectangle, corner and hit-test methods all read the frame it
 * returns. No frame is cached here, so every call walks the chain again and sees the current
 * anchors, rotations and scales.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/detail/ExactComponent.h"

namespace farm {
namespace {

// Scales first, then turns, then moves. With 90 degrees and scale (2, 1), the point (1, 0) goes to
// (0, 2) plus the translation.
glm::mat3 Affine(Vector2 translation, float degrees, Vector2 scale) {
    const float r = glm::radians(degrees), c = std::cos(r), s = std::sin(r);
    // Columns: x axis, y axis, translation.
    return glm::mat3(c * scale.x, s * scale.x, 0, -s * scale.y, c * scale.y, 0, translation.x, translation.y,
                     1);
}

float RotationOf(const Transform& t) {
    const Quaternion& q = t.localRotation();
    // With no x or y part the quaternion is a pure z turn, so its angle comes straight from z and
    // w: both 0.7071 gives 90 degrees.
    if (q.x == 0 && q.y == 0)
        return q.z == 0 ? 0.0f : glm::degrees(2 * std::atan2(q.z, q.w));  // the usual case
    float z = math::ToEuler(q).z;
    // Brings a large angle to its signed form: 270 becomes -90.
    return z > 180 ? z - 360 : z;
}

struct Layout {
    Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, anchoredPosition{0, 0},
        sizeDelta{100, 100};
};

// An object without a RectTransform lays out as a default one.
Layout LayoutOf(const SceneObject& object) {
    if (const RectTransform* r = detail::ExactComponent<RectTransform>(object))
        return {r->anchorMin, r->anchorMax, r->pivot, r->anchoredPosition, r->sizeDelta};
    return {};
}

}  // namespace

Vector2 UiFrame::ToScreen(Vector2 local) const {
    return Vector2(toScreen * glm::vec3(local, 1));
}

Vector2 UiFrame::ToLocal(Vector2 screen) const {
    const float det = glm::determinant(toScreen);
    // A frame scaled to nothing has no inverse; inverting it would divide by zero.
    if (std::abs(det) < 1e-12f) return {0, 0};
    return Vector2(glm::inverse(toScreen) * glm::vec3(screen, 1));
}

bool UiFrame::Contains(Vector2 screen) const {
    if (size.x <= 0 || size.y <= 0) return false;
    const Vector2 p = ToLocal(screen);
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
}

UiFrame ScreenFrame(const Canvas* canvas, Vector2 pixels) {
    const float scale = canvas ? canvas->ScaleFactor(pixels) : 1.0f;
    UiFrame f;
    // At scale 2, a 1920x1080 screen is 960x540 units with min (-480, -270), so the origin is the
    // screen's centre.
    f.size = pixels / scale;
    f.min = -0.5f * f.size;
    f.toScreen = Affine(0.5f * pixels, 0, {scale, scale});
    return f;
}

UiFrame ChildFrame(const UiFrame& parent, const SceneObject& child) {
    const Layout l = LayoutOf(child);
    const Vector2 anchorLow = parent.min + l.anchorMin * parent.size;
    const Vector2 anchorHigh = parent.min + l.anchorMax * parent.size;
    // Along one axis, take a parent with min -100 and size 200, anchors 0 and 1, pivot 0.5,
    // anchoredPosition 10 and sizeDelta -20. The pivot lands at 10, the size is 180 and min is
    // -90.
    const Vector2 pivotAt = anchorLow + (anchorHigh - anchorLow) * l.pivot + l.anchoredPosition;
    const Transform& t = *child.transform();
    UiFrame f;
    // The child's matrix stands on the right, so it applies before the parent's. Its scale
    // therefore acts about the pivot and leaves size in unscaled units.
    f.toScreen = parent.toScreen * Affine(pivotAt, RotationOf(t), Vector2(t.localScale()));
    f.size = anchorHigh - anchorLow + l.sizeDelta;
    f.min = -l.pivot * f.size;
    return f;
}

Vector2 ScreenPixels() {
    return {float(Screen::width()), float(Screen::height())};
}

UiFrame FrameOf(const SceneObject& object) {
    return FrameOf(object, ScreenPixels());
}

UiFrame FrameOf(const SceneObject& object, Vector2 screenPixels) {
    // The chain up to the outermost canvas (or the root), then the layout top-down: one pass.
    std::array<const SceneObject*, 64> chain{};
    size_t n = 0, top = 0;
    const Canvas* rootCanvas = nullptr;
    // Each canvas met replaces the one before, so the outermost wins. The climb stops after 64
    // objects, the array's capacity.
    for (const SceneObject* o = &object; o && n < chain.size(); o = o->parent()) {
        if (const Canvas* c = detail::ExactComponent<Canvas>(*o)) {
            rootCanvas = c;
            top = n;
        }
        chain[n++] = o;
    }
    // The chain holds at least the object itself, so n - 1 cannot wrap below zero.
    if (!rootCanvas) top = n - 1;
    UiFrame f = ScreenFrame(rootCanvas, screenPixels);
    // Starts just below the top object, whose own anchors and scale are not applied: it takes the
    // screen frame as it is. When the object is itself the top, the loop does not run.
    for (size_t i = top; i-- > 0;) f = ChildFrame(f, *chain[i]);
    return f;
}

float RectTransform::rotation() const {
    return RotationOf(*transform());
}

void RectTransform::SetRotation(float degrees) {
    transform()->SetLocalRotation(math::FromEuler({0, 0, degrees}));
}

UiRect RectTransform::rect() const {
    const UiFrame f = frame();
    return {f.min.x, f.min.y, f.size.x, f.size.y};
}

UiFrame RectTransform::frame() const {
    return FrameOf(*sceneObject());
}

std::array<Vector2, 4> RectTransform::GetScreenCorners() const {
    const UiFrame f = frame();
    return {f.ToScreen(f.min), f.ToScreen({f.min.x, f.min.y + f.size.y}), f.ToScreen(f.min + f.size),
            f.ToScreen({f.min.x + f.size.x, f.min.y})};
}

UiRect RectTransform::screenRect() const {
    const auto corners = GetScreenCorners();
    Vector2 low = corners[0], high = corners[0];
    // A turned widget gets a larger upright box: a 100x100 pixel square at 45 degrees spans about
    // 141 each way.
    for (const Vector2& c : corners) {
        low = glm::min(low, c);
        high = glm::max(high, c);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Vector2 RectTransform::screenPosition() const {
    return frame().ToScreen({0, 0});
}

void RectTransform::SetScreenPosition(Vector2 screen) {
    const Vector2 now = screenPosition();
    const SceneObject* parent = sceneObject()->parent();
    if (!parent) return;
    const UiFrame outer = FrameOf(*parent);
    // anchoredPosition is in the parent's units, so both points are converted before subtracting.
    // Under an unrotated parent at scale 2, a move of 10 pixels adds 5.
    anchoredPosition += outer.ToLocal(screen) - outer.ToLocal(now);
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    return frame().Contains(screen);
}

}  // namespace farm
