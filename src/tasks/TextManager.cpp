/*
 * Switches the task panel on and writes a text into its label, found at start or, when still
 * missing, at the first text shown.
 */
#include "tasks/TextManager.h"

namespace farm {

void TextManager::Start() {
    if (SceneObject* o = textObject.Get()) textMessage = o->GetComponentInChildren<Text>(true);
}

void TextManager::ShowText(const std::string& text) {
    SceneObject* o = textObject.Get();
    if (text.empty() || !o) return;
    o->SetActive(true);
    if (!textMessage) textMessage = o->GetComponentInChildren<Text>(true);
    if (Text* t = textMessage.Get()) t->text = text;
}

}  // namespace farm
