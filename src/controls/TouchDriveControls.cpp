/*
 * Polls the steering choice and the tilt sensor every frame, and switches the pedals, arrows and
 * wheel only when one of the two differs from what was last shown. Show records both values first,
 * so an unchanged frame costs just the comparison.
 */
#include "controls/TouchDriveControls.h"

#include "controls/HideSteeringWheel.h"
#include "feedback/PopupInfo.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "state/PlayerData.h"

namespace farm {
namespace {
constexpr int kSteeringWheel = 1, kTilt = 2, kButtons = 3;
bool toldNoTiltSensor = false;  // once a run

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.Get(); o && o->activeSelf() != shown) o->SetActive(shown);
}
}  // namespace

void TouchDriveControls::OnEnable() {
    // Forgets the last choice, so that after each enabling the next Update sets the controls out
    // again for type 1, 2 or 3.
    _shownType = -1;
}

void TouchDriveControls::Update() {
    const int type = PlayerData::steeringType;
    const bool sensor = Input::supportsAccelerometer();
    if (type != _shownType || sensor != _shownSensor) Show(type, sensor);
}

void TouchDriveControls::Show(int type, bool sensor) {
    _shownType = type;
    _shownSensor = sensor;
    const bool touch = type == kSteeringWheel || type == kTilt || type == kButtons;
    // Worked out again when the sensor state changes: once a sensor is there, the arrows give way
    // to tilting.
    const bool arrowsInstead = type == kTilt && !sensor;
    SetShown(pedals, touch);
    SetShown(arrows, type == kButtons || arrowsInstead);
    if (HideSteeringWheel* wheel = steeringWheel.Get()) {
        if (type == kSteeringWheel)
            wheel->SetActive();
        else
            wheel->SetInactive();
    }
    // The flag belongs to the whole program, not to this object, so enabling the controls again or
    // loading another scene does not repeat the message.
    if (arrowsInstead && !toldNoTiltSensor) {
        toldNoTiltSensor = true;
        Log::Info(std::string(kNoTiltSensor));
        if (PopupInfo* popup = FindObjectOfType<PopupInfo>(true)) popup->Show(std::string(kNoTiltSensor));
    }
}

}  // namespace farm
