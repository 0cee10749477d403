#include "autopilot/TrailerHitch.h"

#include <cmath>

#include "fields/FieldsController.h"
#include "fields/TraktorInstrument.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/VehicleController.h"

namespace farm::autopilot {
namespace {
constexpr float kCouplePressEvery = 1.0f;  // seconds between presses of the couple button
constexpr float kStill = 0.5f;             // m/s under which the tractor counts as standing
constexpr float kNear = 7.0f;              // metres ahead of the drawbar where the approach ends
constexpr float kLinedUp = 16.0f;          // metres ahead of it where the line-up ends, facing its way
}  // namespace

void TrailerHitch::Reset() {
    _step = Step::Approach;
    _goalSet = false;
    _sincePress = 0;
    _misses = 0;
    _doing.clear();
}

bool TrailerHitch::Update(Autopilot& pilot, const FieldsController& fields,
                          const TraktorInstrument& instrument, float dt) {
    _doing.clear();
    if (fields.currentInstrument == &instrument) return false;
    const VehicleController* tractor = pilot.vehicle();
    const Transform* zone = instrument.transform()->Find("Zone");
    const Transform* hitch = tractor ? tractor->transform()->Find("HeadTracktor") : nullptr;
    const Button* couple = fields.plugUnplugInstrument.Get();
    if (!zone || !hitch || !couple) return false;
    const Vector2 facing = HeadingOf(instrument.transform()->forward());
    const Vector3 drawbar = zone->position();
    switch (_step) {
        case Step::Approach:
        case Step::LineUp: {
            const bool first = _step == Step::Approach;
            if (!_goalSet) {
                pilot.DriveTo(drawbar + Lift(facing * (first ? kNear : kLinedUp)), 2.0f);
                _goalSet = true;
                _doing = first ? "driving round to the drawbar" : "lining up ahead of the drawbar";
            }
            if (pilot.state() == AutopilotState::Arrived || pilot.state() == AutopilotState::Failed) {
                _step = first ? Step::LineUp : Step::Back;
                _goalSet = false;
            }
            break;
        }
        case Step::Back:
            if (!_goalSet) {
                pilot.BackTo(drawbar, facing, hitch->localPosition().z);
                _goalSet = true;
                _doing = "backing the hitch to the drawbar";
            }
            if (pilot.state() == AutopilotState::Arrived) {
                _step = Step::Press;
                _sincePress = 0;
            } else if (pilot.state() == AutopilotState::Failed) {
                _step = Step::Approach;
                _goalSet = false;
            }
            break;
        case Step::Press:
            pilot.Hold();
            _sincePress += dt;
            if (_sincePress < kCouplePressEvery || std::abs(pilot.seen().speed) > kStill) break;
            _sincePress = 0;
            if (couple->sceneObject()->activeInHierarchy() && couple->interactable()) {
                _doing = "pressing the couple button";
                pilot.hands().Click(*couple->sceneObject());
            }
            // Pressed and still loose, or no button offered: not close enough; back in again, and
            // after a few tries come round from the front once more.
            _step = ++_misses % 3 == 0 ? Step::Approach : Step::Back;
            _goalSet = false;
            return true;
    }
    pilot.BeforeFrame(dt);
    return true;
}

}  // namespace farm::autopilot
