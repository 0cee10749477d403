#include "game/PauseKey.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "session/Session.h"

namespace farm {

void PauseKey::Update() {
    SceneObject* pauseWindow = window.Get();
    Session* session = Session::Current();
    if (!pauseWindow || !session || !session->game() || !Input::GetKeyDown("escape")) return;
    // A key being rebound, or a page that closed on this Escape, has had the key.
    if (const InputSystem* input = InputSystem::Current(); input && input->keyboardTaken()) return;
    if (const SceneObject* page = innerPage.Get(); page && page->activeInHierarchy()) return;
    if (pauseWindow->activeSelf()) {
        pauseWindow->SetActive(false);
        session->Resume();
    } else if (Time::timeScale() > 0) {
        // Opened as the button it sits on opens it, with whatever else that click resets.
        if (Button* button = GetComponent<Button>()) {
            button->Press();
            return;
        }
        pauseWindow->SetActive(true);
        session->Pause();
    }
}

}  // namespace farm
