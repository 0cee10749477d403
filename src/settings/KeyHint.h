#pragma once
// A line of help that names the keys as the player has bound them: its text is written from a
// format whose braces name actions, "{brake} brakes" reading "Space brakes" until the brake is
// rebound on the settings page, and then the new key. Several actions in one pair of braces
// ("{accelerate steer_left reverse steer_right}") read as "WASD" when each key is one letter,
// else "Up/Left/Down/Right"; an action without a key reads "-".
//
//   {"type": "KeyHint", "format": "Arrows / {accelerate steer_left reverse steer_right} drive"}

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace farm {

class KeyBindings;

class KeyHint final : public Component {
public:
    static constexpr std::string_view kTypeName = "KeyHint";
    std::string format;
    static void Describe(Fields<KeyHint>& f) { f("format", &KeyHint::format); }
    bool CheckSceneData(std::string& field, std::string& reason) const;

    /// The format with each pair of braces replaced by the keys `bindings` gives its actions.
    static std::string Written(std::string_view format, const KeyBindings& bindings);

    void Update() override;

private:
    Ref<Text> _text;                // the one on its object, found at its first frame
    unsigned _shownRevision = ~0u;  // the bindings' revision the text shows
};

}  // namespace farm
