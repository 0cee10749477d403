/*
 * Lets a key press the Button on the same object and keeps a badge in step with it. Each Update
 * first matches the badge to the button's state and the current bindings, then polls the keyboard.
 * A non-empty `action` takes precedence over `key`.
 */
#include "platform/ui/KeyShortcut.h"

#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyNames.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerReach.h"
#include "platform/ui/Text.h"

namespace farm {

bool KeyShortcut::CheckSceneData(std::string& field, std::string& reason) const {
    if (!action.empty() && !KeyBindings::FindAction(action)) {
        field = "action";
        reason = "'" + action + "' is no action a key can be bound to (KeyBindings::Define makes one)";
        return false;
    }
    // `key` is checked only when there is no action, because KeyWentDown reads it only then.
    if (action.empty() && KeyIndex(key) < 0) {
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

bool KeyShortcut::KeyWentDown() const {
    // Most frames no key goes down: the name is looked up only when one does.
    if (!Input::anyKeyDown()) return false;
    // While the keyboard is taken, the shortcut stays silent, so keys meant for whatever holds it
    // press no button.
    if (const InputSystem* input = InputSystem::Current(); input && input->keyboardTaken()) return false;
    return action.empty() ? Input::GetKeyDown(key) : Input::GetActionDown(action);
}

void KeyShortcut::ShowBoundKey() {
    const InputSystem* input = InputSystem::Current();
    // The label is rewritten only when the bindings' revision differs from the one last handled; a
    // shortcut with a fixed `key` leaves the label as it is.
    if (action.empty() || !input || input->bindings.revision() == _shownRevision) return;
    _shownRevision = input->bindings.revision();
    SceneObject* b = badge.Get();
    if (Text* label = b ? b->GetComponentInChildren<Text>(true) : nullptr) {
        const std::string_view bound = input->bindings.KeyOf(action);
        label->text = bound.empty() ? "-" : KeyLabel(bound);
    }
}

void KeyShortcut::Update() {
    if (!_button) _button = GetComponent<Button>();
    Button* button = _button.Get();
    // SetActive is called only when the badge's state differs from the button's, not on every
    // frame.
    if (SceneObject* b = badge.Get(); b && button && b->activeSelf() != button->IsInteractable())
        b->SetActive(button->IsInteractable());
    ShowBoundKey();
    // The key test comes first, so reach is worked out only on a frame in which the key went down.
    if (KeyWentDown() && IsWithinReach(button)) button->Press();
}

}  // namespace farm
