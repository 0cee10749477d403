/*
 * Turns a key press into a click on the Button of the same object. CheckSceneData refuses a key
 * the input layer doesn't know and an object without a Button. Update keeps the badge in step with
 * the button and, when the key goes down, asks IsWithinReach before pressing.
 */
#include "platform/ui/KeyShortcut.h"

#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/input/KeyNames.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerReach.h"

namespace farm {

bool KeyShortcut::CheckSceneData(std::string& field, std::string& reason) const {
    if (KeyIndex(key) < 0) {
        field = "key";
        reason = "'" + key + "' names no key (the input layer's names: \"n\", \"tab\", \"f1\", ...)";
        return false;
    }
    if (!GetComponent<Button>()) {
        field = "key";
        reason = "a key shortcut presses the Button on its object, and this object has none";
        return false;
    }
    return true;
}

void KeyShortcut::Update() {
    // Looked up again each frame until a Button is found; a null one may be passed on, since
    // IsWithinReach answers false for it.
    if (!_button) _button = GetComponent<Button>();
    Button* button = _button.Get();
    if (SceneObject* b = badge.Get(); b && button && b->activeSelf() != button->IsInteractable())
        b->SetActive(button->IsInteractable());
    // Most frames no key goes down: the name is looked up only when one does.
    if (!Input::anyKeyDown() || !Input::GetKeyDown(key)) return;
    if (IsWithinReach(button)) button->Press();
}

}  // namespace farm
