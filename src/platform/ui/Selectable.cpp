/*
 * Tracks hover, press and the interactable flag, and tints a graphic to match. The handlers update
 * the flags and then call RefreshTint, which turns currentSelectionState into a colour. A direct
 * change to colors or targetGraphic shows only at the next RefreshTint.
 */
#include "platform/ui/Selectable.h"

namespace farm {

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Drops a held press, so the widget doesn't come back as Pressed when it is made interactable
    // again.
    if (!interactable) _pressed = false;
    RefreshTint();
}

SelectionState Selectable::currentSelectionState() const {
    // The order sets the priority: a widget both hovered and pressed shows as Pressed.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pressed) return SelectionState::Pressed;
    if (_hovered) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Graphic* Selectable::graphic() const {
    // An explicit target wins over the object's own graphic; the result can be null, so callers
    // check it.
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::RefreshTint() {
    Graphic* g = graphic();
    if (!g) return;
    switch (currentSelectionState()) {
        case SelectionState::Normal:
            g->SetTint(colors.normalColor);
            break;
        case SelectionState::Highlighted:
            g->SetTint(colors.highlightedColor);
            break;
        case SelectionState::Pressed:
            g->SetTint(colors.pressedColor);
            break;
        case SelectionState::Disabled:
            g->SetTint(colors.disabledColor);
            break;
    }
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    _hovered = true;
    RefreshTint();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    _hovered = false;
    RefreshTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) _pressed = true;
    RefreshTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    _pressed = false;
    RefreshTint();
}

void Selectable::OnEnable() {
    RefreshTint();
}

void Selectable::OnDisable() {
    // Neither hover nor press carries over to the next enable.
    _hovered = _pressed = false;
    RefreshTint();
}

}  // namespace farm
