#include "game/PauseKey.h"

#include "game/GameManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace farm {

void PauseKey::Update() {
    SceneObject* pauseWindow = window.Get();
    GameManager* gm = GameManager::instance;
    if (!pauseWindow || !gm || !Input::GetKeyDown("escape")) return;
    if (pauseWindow->activeSelf()) {
        pauseWindow->SetActive(false);
        gm->Play();
    } else if (Time::timeScale() > 0) {
        pauseWindow->SetActive(true);
        gm->Pause();
    }
}

}  // namespace farm
