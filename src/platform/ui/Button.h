#pragma once
// A button: the player's click (press and release over it) raises onClick when it is interactable.
// onClick keeps the scene's handlers apart from code's (see UiEvent):
//   {"type": "Button", "onClick": [{"target": "/Canvas/Shop", "method": "SetActive", "argument": true}]}

#include <string_view>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace farm {

class Image;

class Button : public Selectable, public PointerClickHandler {
public:
    static constexpr std::string_view kTypeName = "Button";

    UiEvent<> onClick;

    static void Describe(Fields<Button>& f) {
        DescribeSelectable(f);
        f("onClick", &Button::onClick);
        f.Action("Press", &Button::Press);
    }

    /// The player's press: raises onClick unless the button is not interactable or not active.
    /// onClick.Invoke() raises it regardless, for code that "clicks" a button itself.
    void Press();
    /// The image that shows the button (the target graphic, else the image on its object).
    Image* image() const;

    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace farm
