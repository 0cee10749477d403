/*
 * Start finds the stick among the children and its base as "Back" under the stick's parent, and
 * hides both. A press moves the two to the finger, shows them and sets _dragging. OnDrag and
 * OnPointerUp pass their events on only while that flag is set, so a press refused in
 * OnPointerDown leaves the rest of the gesture without effect.
 */
#include "walking/JoystickDraw.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "session/GameControls.h"
#include "session/Session.h"

namespace farm {

void JoystickDraw::Start() {
    _joystick = sceneObject()->GetComponentInChildren<Joystick>(true);
    if (Joystick* j = _joystick.Get()) {
        _stick = j->GetComponent<Image>();
        if (Transform* back = j->transform()->parent() ? j->transform()->parent()->Find("Back") : nullptr)
            _back = back->sceneObject()->GetComponent<Image>();
    }
    Show(false);
}

void JoystickDraw::Show(bool shown) {
    for (const Ref<Image>& image : {_stick, _back})
        if (Image* i = image.Get()) i->SetEnabled(shown);
}

// Judged by the stick's image alone; false also when no stick was found.
bool JoystickDraw::shown() const {
    const Image* stick = _stick.Get();
    return stick && stick->enabled();
}

void JoystickDraw::OnPointerDown(const PointerEventData& data) {
    GameControls* game = Session::Game();
    const Transform* walker = game ? game->person() : nullptr;
    Joystick* joystick = _joystick.Get();
    if (!walker || !walker->sceneObject()->activeInHierarchy() || !joystick) return;
    _dragging = true;
    // Stick and base both come to the finger; the stick's centre is where it went down.
    if (RectTransform* r = joystick->GetComponent<RectTransform>()) r->SetScreenPosition(data.position);
    if (Image* back = _back.Get())
        if (RectTransform* r = back->GetComponent<RectTransform>()) r->SetScreenPosition(data.position);
    // Follows the move, since the stick is to be centred on its new place.
    joystick->Restart();
    Show(true);
}

void JoystickDraw::OnDrag(const PointerEventData& data) {
    if (Joystick* joystick = _joystick.Get(); joystick && _dragging) joystick->OnDrag(data);
}

void JoystickDraw::OnPointerUp(const PointerEventData& data) {
    if (!_dragging) return;
    _dragging = false;
    // _dragging is already cleared, so the release is handled once even if the stick is gone.
    if (Joystick* joystick = _joystick.Get()) joystick->OnPointerUp(data);
    Show(false);
}

}  // namespace farm
