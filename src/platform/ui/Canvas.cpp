/*
 * Answers how large a canvas draws, where it ranks and whether its widgets show, by walking up the
 * parents on each call. Nothing is cached, so moving an object or toggling a canvas takes effect
 * at the next question.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/input/Screen.h"
#include "platform/ui/detail/ExactComponent.h"

namespace farm {

float Canvas::ScaleFactor() const {
    return ScaleFactor({float(Screen::width()), float(Screen::height())});
}

float Canvas::ScaleFactor(Vector2 screenPixels) const {
    // A factor of zero or less counts as 1, so widgets never collapse or flip.
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // Blended in log space so that matching halfway treats doubling and halving alike.
    const float logWidth = std::log2(screenPixels.x / referenceResolution.x);
    const float logHeight = std::log2(screenPixels.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // With a reference of 800 x 600, a screen of 1600 x 600 and a match of 0.5, the logs are 1 and
    // 0, the blend is 0.5 and the factor about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (SceneObject* o = sceneObject() ? sceneObject()->parent() : nullptr; o; o = o->parent())
        if (Canvas* c = detail::ExactComponent<Canvas>(*o)) root = c;
    return root;
}

bool Canvas::isRootCanvas() const {
    return rootCanvas() == this;
}

int Canvas::renderOrder() const {
    // A nested canvas without the override asks the next one out, which repeats this test, so the
    // nearest overriding canvas or the outermost one decides.
    if (overrideSorting || !sceneObject() || !sceneObject()->parent()) return sortingOrder;
    Canvas* outer = CanvasOf(*sceneObject()->parent());
    return outer ? outer->renderOrder() : sortingOrder;
}

Canvas* CanvasOf(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        if (Canvas* c = detail::ExactComponent<Canvas>(*o)) return c;
    return nullptr;
}

bool IsUnderEnabledCanvas(const SceneObject& object) {
    bool any = false;
    for (const SceneObject* o = &object; o; o = o->parent())
        if (Canvas* c = detail::ExactComponent<Canvas>(*o)) {
            // One disabled canvas anywhere up the chain hides the object, so the walk can't stop
            // at the nearest.
            if (!c->enabled()) return false;
            any = true;
        }
    return any;
}

}  // namespace farm
