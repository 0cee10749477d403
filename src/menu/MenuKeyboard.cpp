/*
 * Lets the menu be worked by keys: arrows move the selection between buttons, return or enter
 * presses the selected one, and escape presses a Back button. Update drops the selection once its
 * button cannot be pressed, and places the highlight last, so it shows the outcome of the frame's
 * keys.
 */
#include "menu/MenuKeyboard.h"

#include <cmath>
#include <limits>

#include "platform/core/Find.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerReach.h"
#include "platform/ui/RectTransform.h"

namespace farm {

void MenuKeyboard::Update() {
    if (const InputSystem* input = InputSystem::Current(); input && input->keyboardTaken()) return;
    if (Input::GetKeyDown("escape")) PressBack();
    if (Input::GetKeyDown("up")) Move({0, 1});
    if (Input::GetKeyDown("down")) Move({0, -1});
    if (Input::GetKeyDown("left")) Move({-1, 0});
    if (Input::GetKeyDown("right")) Move({1, 0});
    if ((Input::GetKeyDown("return") || Input::GetKeyDown("enter")) && IsPressable(_selected.Get()))
        _selected->Press();
    // Tested again after the keys, since a press may itself have hidden or disabled the selected
    // button.
    if (!IsPressable(_selected.Get())) _selected = {};
    PlaceHighlight();
}

void MenuKeyboard::Move(Vector2 direction) {
    Button* from = IsPressable(_selected.Get()) ? _selected.Get() : nullptr;
    // Screen y grows upwards, so this point lies far above the buttons at the left edge.
    const Vector2 at = from ? ScreenMiddle(*from) : Vector2{0, float(1 << 20)};  // none yet: start at the top
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* b : FindObjectsOfType<Button>()) {
        // As for a pointer: a button under a window is out of reach.
        if (b == from || !IsWithinReach(b)) continue;
        const Vector2 d = ScreenMiddle(*b) - at;
        // Without a highlight yet, the top-left button is taken whatever the arrow.
        const float along = from ? d.x * direction.x + d.y * direction.y : -d.y;
        const float across = from ? std::abs(d.x * direction.y - d.y * direction.x) : d.x;
        // Buttons behind, level with or at most one unit ahead of the selected one are no
        // candidates.
        if (from && along <= 1) continue;
        // The lowest score wins, and sideways offset counts double: pressing right, a button 100
        // ahead scores 100, while one 60 ahead and 30 aside scores 120 and loses. Without a
        // selection, being 10 lower costs as much as being 40 further right.
        const float score = from ? along + 2 * across : along * 4 + across;
        if (score < bestScore) bestScore = score, best = b;
    }
    // With no button in that direction the selection stays where it is.
    if (best) _selected = best;
}

// Of several pressable Back buttons the one drawn on top is taken, so the uppermost window answers
// before a page beneath it.
void MenuKeyboard::PressBack() {
    Button* back = nullptr;
    for (Button* b : FindObjectsOfType<Button>())
        if (b->sceneObject()->name() == "Back" && IsPressable(b) &&
            (!back || DrawnOver(*b->graphic(), *back->graphic())))
            back = b;
    if (back) back->Press();
}

void MenuKeyboard::PlaceHighlight() {
    RectTransform* h = highlight.Get();
    if (!h) return;
    Button* b = _selected.Get();
    if (h->sceneObject()->activeSelf() != (b != nullptr)) h->sceneObject()->SetActive(b != nullptr);
    if (!b) return;
    const UiRect r = b->sceneObject()->GetComponent<RectTransform>()
                         ? b->sceneObject()->GetComponent<RectTransform>()->screenRect()
                         : UiRect{};
    const Canvas* canvas = CanvasOf(*h->sceneObject());
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // The size is set in canvas units, so screen pixels are divided by the scale: 200 pixels at
    // scale 2 give 100 + 12 = 112.
    h->sizeDelta = {r.width / scale + 12, r.height / scale + 12};
    h->SetScreenPosition(r.center());
}

}  // namespace farm
