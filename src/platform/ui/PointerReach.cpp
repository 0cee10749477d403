/*
 * Decides whether a pointer could press a button now. IsWithinReach first asks IsPressable, then
 * casts at the point ScreenMiddle gives and compares the object hit with the button.
 */
#include "platform/ui/PointerReach.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace farm {

bool IsPressable(const Button* button) {
    if (!button || !button->IsInteractable()) return false;
    const Graphic* g = button->graphic();
    return g && IsDrawn(*g);
}

bool IsWithinReach(const Button* button) {
    if (!IsPressable(button)) return false;
    const EventSystem* events = EventSystem::current();
    const SceneObject* hit = events ? events->Raycast(ScreenMiddle(*button)) : nullptr;
    // A hit on a descendant, such as a label, counts as the button too.
    return hit && (hit == button->sceneObject() || hit->transform()->IsChildOf(button->transform()));
}

Vector2 ScreenMiddle(const Button& button) {
    // The rectangle's middle, not its pivot: with pivot (0, 0) and size 100 x 40 it is local (50,
    // 20).
    const UiFrame frame = FrameOf(*button.sceneObject());
    return frame.ToScreen(frame.min + frame.size * 0.5f);
}

}  // namespace farm
