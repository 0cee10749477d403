#pragma once
// The root of a widget tree: it covers the whole screen, scales its widgets to the screen and
// orders itself against other canvases. Disabling the component hides and disarms its widgets.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace farm {

enum class CanvasScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
constexpr auto EnumNames(CanvasScaleMode) {
    return std::array{std::pair{CanvasScaleMode::ConstantPixelSize, "ConstantPixelSize"},
                      std::pair{CanvasScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}};
}

class Canvas : public Component {
public:
    static constexpr std::string_view kTypeName = "Canvas";

    /// Higher draws on top and takes the pointer first.
    int sortingOrder = 0;
    /// For a canvas inside another: use its own sortingOrder instead of the outer one's.
    bool overrideSorting = false;
    CanvasScaleMode scaleMode = CanvasScaleMode::ConstantPixelSize;
    /// Canvas units to pixels with ConstantPixelSize.
    float scaleFactor = 1;
    /// The screen size the widgets were laid out for, with ScaleWithScreenSize.
    Vector2 referenceResolution{800, 600};
    /// 0 scales by the width ratio, 1 by the height ratio, between blends them.
    float matchWidthOrHeight = 0;

    static void Describe(Fields<Canvas>& f) {
        f("sortingOrder", &Canvas::sortingOrder)("overrideSorting", &Canvas::overrideSorting);
        f("scaleMode", &Canvas::scaleMode)("scaleFactor", &Canvas::scaleFactor);
        f("referenceResolution", &Canvas::referenceResolution)("matchWidthOrHeight",
                                                               &Canvas::matchWidthOrHeight);
    }

    /// Pixels per canvas unit on the present screen.
    float ScaleFactor() const;
    float ScaleFactor(Vector2 screenPixels) const;
    /// The outermost canvas this one lies in (itself when it is a root).
    Canvas* rootCanvas() const;
    bool isRootCanvas() const;
    /// The order this canvas draws at: its own when root or overriding, else its outer canvas's.
    int renderOrder() const;
};

/// The nearest canvas holding `object` (its own included), or nullptr.
Canvas* CanvasOf(const SceneObject& object);
/// Every canvas holding `object` is enabled (and at least one does).
bool IsUnderEnabledCanvas(const SceneObject& object);

}  // namespace farm
