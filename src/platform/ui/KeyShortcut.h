#pragma once
// A key that clicks the button it sits on, for players at a keyboard: it presses the button only
// when a pointer could (the button shown, taking clicks, and no window over it), so a key does
// nothing a click could not do.

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace farm {

class Button;

class KeyShortcut final : public Component {
public:
    static constexpr std::string_view kTypeName = "KeyShortcut";
    /// The key's name, as the input layer names keys ("n", "tab").
    std::string key;
    /// Optional: what shows the key on the button, shown only while the button takes clicks.
    Ref<SceneObject> badge;
    static void Describe(Fields<KeyShortcut>& f) {
        f("key", &KeyShortcut::key)("badge", &KeyShortcut::badge);
    }
    bool CheckSceneData(std::string& field, std::string& reason) const;

    void Update() override;

private:
    Ref<Button> _button;  // the one on its object, found at its first frame
};

}  // namespace farm
