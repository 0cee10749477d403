#include "game/PauseKey.h"

#include "game/GameManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"

namespace farm {

void PauseKey::Update() {
    SceneObject* pauseWindow = window.Get();
    GameManager* gm = GameManager::instance;
    if (!pauseWindow || !gm || !Input::GetKeyDown("escape")) return;
    // A key being rebound, or a page that closed on this Escape, has had the key.
    if (const InputSystem* input = InputSystem::Current(); input && input->keyboardTaken()) return;
    if (const SceneObject* page = innerPage.Get(); page && page->activeInHierarchy()) return;
    if (pauseWindow->activeSelf()) {
        pauseWindow->SetActive(false);
        gm->Play();
    } else if (Time::timeScale() > 0) {
        // Opened as the button it sits on opens it, with whatever else that click resets.
        if (Button* button = GetComponent<Button>()) {
            button->Press();
            return;
        }
        pauseWindow->SetActive(true);
        gm->Pause();
    }
}

}  // namespace farm
