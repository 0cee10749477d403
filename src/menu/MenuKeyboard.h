#pragma once
// Keyboard play of the menus: the arrows move a highlight between the buttons on screen (to the
// nearest one in that direction), Enter presses the highlighted button and Escape presses the
// "Back" button of the page on screen. Mouse and touch need none of it.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace farm {

class Button;
class RectTransform;

class MenuKeyboard : public Component {
public:
    static constexpr std::string_view kTypeName = "MenuKeyboard";
    /// Laid over the highlighted button; hidden while nothing is highlighted.
    Ref<RectTransform> highlight;
    static void Describe(Fields<MenuKeyboard>& f) { f("highlight", &MenuKeyboard::highlight); }

    Button* selected() const { return _selected.Get(); }
    void Update() override;

private:
    void Move(Vector2 direction);
    void PressBack();
    void PlaceHighlight();

    Ref<Button> _selected;
};

}  // namespace farm
