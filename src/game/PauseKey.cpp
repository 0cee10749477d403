#include "game/PauseKey.h"

#include "game/GameManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

namespace farm {

void PauseKey::Update() {
    SceneObject* pauseWindow = window.Get();
    GameManager* gm = GameManager::instance;
    if (!pauseWindow || !gm || !Input::GetKeyDown("escape")) return;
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
