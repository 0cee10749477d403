/*
 * Hooks a cable to a point in the world and pulls the driven vehicle towards it. Update turns
 * touches into a hook while _canAttach is set and redraws the cable; FixedUpdate does the pulling
 * and lets go by distance. The two meet in _attached and _hookPoint, while the drag button's enter
 * and exit events switch _updateDrag. Attaching clears _canAttach, so Update hooks again only
 * after another CanAttach(true).
 */
#include "towing/WinchLogic.h"

#include <glm/geometric.hpp>

#include "feedback/AudioManager.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "session/Session.h"

namespace farm {

void WinchLogic::Describe(Fields<WinchLogic>& f) {
    using W = WinchLogic;
    f("dragButton", &W::dragButton)("stopButton", &W::stopButton)("inputMask", &W::inputMask)("groundMask",
                                                                                              &W::groundMask);
    f.Action("CanAttach", &W::CanAttach).Action("StopDragging", &W::StopDragging);
}

void WinchLogic::Start() {
    FindPlayerWinch();
    // A level's own vehicle may take over after this first frame: look again when it does.
    if (Session* session = Session::Current())
        untilDestroyed += session->VehicleChanged.Add(this, &WinchLogic::FindPlayerWinch);
    _lineRenderer = GetComponent<LineRenderer>();
    _attached = _updateDrag = _canAttach = false;
    DragButtonLogic();
    _hookPoint = WinchPoint();
    DrawCable();
}

// Both references are cleared first so that a vehicle without a winch point does not keep the last
// one's; WinchPoint then falls back to this object's own position. A hook already made is left
// alone, and its distance is measured from the new vehicle.
void WinchLogic::FindPlayerWinch() {
    _playerWinchPoint = nullptr;
    _playerBody = nullptr;
    if (Session* session = Session::Current())
        if (Transform* player = session->vehicleTransform()) {
            _playerWinchPoint = player->Find("PlayerWinch");
            _playerBody = player->sceneObject()->GetComponent<Rigidbody>();
        }
    if (!_playerWinchPoint) Log::Debug("WinchLogic: the driven vehicle has no PlayerWinch point");
}

Vector3 WinchLogic::WinchPoint() const {
    const Transform* t = _playerWinchPoint.Get();
    return t ? t->position() : transform()->position();
}

void WinchLogic::DragButtonLogic() {
    EventTrigger* trigger = dragButton.Get();
    if (!trigger) return;
    trigger->AddListener(
        EventTriggerType::PointerEnter, [this](const PointerEventData&) { _updateDrag = true; }, this);
    trigger->AddListener(
        EventTriggerType::PointerExit, [this](const PointerEventData&) { _updateDrag = false; }, this);
}

void WinchLogic::StopDragging() {
    _attached = _updateDrag = _canAttach = false;
}

// The flags are cleared before the button's listeners run, so those already see Attached() as
// false.
void WinchLogic::InvokeStopButton() {
    StopDragging();
    if (Button* b = stopButton.Get()) b->onClick.Invoke();
}

bool WinchLogic::TryPick(const Vector2& screenPosition, int fingerId) {
    const Camera* camera = Camera::main();
    if (!camera) return false;
    const ViewRay ray = camera->ScreenPointToRay(screenPosition);
    RaycastHit hit;
    if (!Physics::Raycast(ray.origin, ray.direction, hit, kPickDistance, inputMask)) return false;
    const EventSystem* ui = EventSystem::current();
    if (ui && ui->IsPointerOverGameObject(fingerId)) return false;
    Attach(hit.point);
    return true;
}

void WinchLogic::Attach(Vector3 point) {
    // With no ground within 3 m below the point, the hook is lowered by 2.5 m: a hit at height 10
    // becomes 7.5.
    if (!Physics::Raycast(point, -math::kUp, kGroundProbe, groundMask)) point -= math::kUp * kHookDrop;
    _hookPoint = point;
    _attached = true;
    _canAttach = false;
}

void WinchLogic::Update() {
    // The first finger that hooks ends the loop, because Attach clears _canAttach. The touch's
    // phase is not looked at, so a finger already resting on the world counts too.
    if (_canAttach)
        for (int i = 0; i < Input::touchCount() && _canAttach; ++i) {
            const Touch touch = Input::GetTouch(i);
            TryPick(touch.position, touch.fingerId);
        }
    DrawCable();
}

void WinchLogic::DrawCable() {
    _positions[0] = WinchPoint();
    _positions[1] = _attached ? _hookPoint : _positions[0];
    if (LineRenderer* line = _lineRenderer.Get()) {
        line->SetPositions(_positions);
        line->startWidth = line->endWidth = kCableWidth;
    }
}

void WinchLogic::FixedUpdate() {
    const float distance = glm::distance(WinchPoint(), _hookPoint);
    if (_updateDrag && _attached) {
        // The near limit applies only during a pull: a hook 2 m away holds until the drag button
        // is used. Since anything under 3 m returns here, the normalize below does not meet a zero
        // vector.
        if (distance > kPickDistance || distance < kNearest) {
            EndPull();
            InvokeStopButton();
            return;
        }
        if (Rigidbody* body = _playerBody.Get())
            body->SetVelocity(glm::normalize(_hookPoint - WinchPoint()) * kPullSpeed);
        if (AudioManager* audio = AudioManager::instance) audio->PlaySound("hydraulic");
        _pulling = true;
    } else {
        EndPull();
    }
    // Covers a vehicle that drives away from its hook without pulling.
    if (_attached && distance > kPickDistance) InvokeStopButton();
}

// Stopping the effects' source every step the winch stands idle would cut every other sound.
void WinchLogic::EndPull() {
    if (!_pulling) return;
    _pulling = false;
    if (AudioManager* audio = AudioManager::instance) audio->StopSoundClip();
}

}  // namespace farm
