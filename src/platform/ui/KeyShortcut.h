#pragma once
// A key that clicks the button it sits on, for players at a keyboard: it presses the button only
// when a pointer could (the button shown, taking clicks, and no window over it), so a key does
// nothing a click could not do. With an action named, the key is the one the player bound to it
// (KeyBindings) and the badge shows that key.

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace farm {

class Button;

class KeyShortcut final : public Component {
public:
    static constexpr std::string_view kTypeName = "KeyShortcut";
    /// The key's name, as the input layer names keys ("n", "tab"); unused when `action` is set.
    std::string key;
    /// A rebindable action ("lights"), or empty for a fixed key.
    std::string action;
    /// Optional: what shows the key on the button, shown only while the button takes clicks.
    Ref<SceneObject> badge;
    static void Describe(Fields<KeyShortcut>& f) {
        f("key", &KeyShortcut::key)("action", &KeyShortcut::action)("badge", &KeyShortcut::badge);
    }
    bool CheckSceneData(std::string& field, std::string& reason) const;

    void Update() override;

private:
    bool KeyWentDown() const;
    void ShowBoundKey();
    Ref<Button> _button;            // the one on its object, found at its first frame
    unsigned _shownRevision = ~0u;  // the bindings' revision the badge shows
};

}  // namespace farm
