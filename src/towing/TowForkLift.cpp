/*
 * Slides the fork and its model together towards one of two heights, chosen each frame by the
 * vehicle's coupled flag.
 */
#include "towing/TowForkLift.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/vehicle/VehicleController.h"
#include "towing/TowGear.h"

namespace farm {

void TowForkLift::Describe(Fields<TowForkLift>& f) {
    f("fork", &TowForkLift::fork)("forkModel", &TowForkLift::forkModel)("lowered", &TowForkLift::lowered);
    f("lifted", &TowForkLift::lifted)("speed", &TowForkLift::speed)("sounds", &TowForkLift::sounds);
}

void TowForkLift::Start() {
    _vehicle = GetComponent<VehicleController>();
    // Rest positions are read once, and the height is added to them rather than to the current
    // position, so errors can't build up.
    if (Transform* t = fork.Get()) _forkRest = t->localPosition();
    if (Transform* t = forkModel.Get()) _modelRest = t->localPosition();
    _height = lowered;
}

void TowForkLift::Update() {
    const VehicleController* v = _vehicle.Get();
    const float target = v && v->coupled ? lifted : lowered;
    const float step = speed * Time::deltaTime();
    const bool moving = std::abs(target - _height) > 1e-4f;
    // The sound starts only on the change from still to moving; a reversal halfway doesn't start
    // it again.
    if (moving && !_moving)
        if (PlayerAnimSounds* s = sounds.Get()) s->PlayTowSound();
    _moving = moving;
    if (!moving) return;
    // The clamp lands exactly on the target, so movement ends. From 0 to 0.5 m at 0.35 m/s takes
    // about 1.4 s.
    _height = target > _height ? std::min(target, _height + step) : std::max(target, _height - step);
    if (Transform* t = fork.Get()) t->SetLocalPosition(_forkRest + Vector3(0, _height, 0));
    if (Transform* t = forkModel.Get()) t->SetLocalPosition(_modelRest + Vector3(0, _height, 0));
}

}  // namespace farm
