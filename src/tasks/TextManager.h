#pragma once
// The task text panel: shown with a text, and it stays until something else hides it.

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace farm {

class TextManager : public Component {
public:
    static constexpr std::string_view kTypeName = "TextManager";
    Ref<SceneObject> textObject;
    static void Describe(Fields<TextManager>& f) { f("textObject", &TextManager::textObject); }

    /// An empty text changes nothing.
    void ShowText(const std::string& text);
    void Start() override;

private:
    Ref<Text> textMessage;
};

}  // namespace farm
