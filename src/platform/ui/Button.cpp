/*
 * Turns a click, or a direct call of Press, into onClick, and looks for the button's image at the
 * target graphic first.
 */
#include "platform/ui/Button.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace farm {

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

Image* Button::image() const {
    if (auto* i = dynamic_cast<Image*>(targetGraphic.Get())) return i;
    return GetComponent<Image>();
}

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

}  // namespace farm
