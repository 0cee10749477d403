#pragma once
// The shared part of widgets the player operates (buttons, sliders, scrollbars): the interactable
// flag, the graphic that shows the state, and the colour for each state.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace farm {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    static void Describe(Fields<ColorBlock>& f) {
        f("normalColor", &ColorBlock::normalColor)("highlightedColor", &ColorBlock::highlightedColor);
        f("pressedColor", &ColorBlock::pressedColor)("disabledColor", &ColorBlock::disabledColor);
    }
};

class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
public:
    /// Tinted by the state; when unset, the graphic on the same object.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    /// The clickable flag: false refuses the player's presses (code can still raise events).
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Interactable, enabled and on an active object.
    bool IsInteractable() const { return _interactable && isActiveAndEnabled(); }
    SelectionState currentSelectionState() const;
    Graphic* graphic() const;

    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Selectable() = default;
    template <class T>
    static void DescribeSelectable(Fields<T>& f) {
        f("interactable", &Selectable::_interactable)("targetGraphic", &Selectable::targetGraphic);
        f("colors", &Selectable::colors);
    }
    void RefreshTint();

private:
    bool _interactable = true;
    bool _hovered = false;
    bool _pressed = false;
};

}  // namespace farm
