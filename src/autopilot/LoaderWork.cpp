#include "autopilot/LoaderWork.h"

#include <cmath>

#include "fields/Package.h"
#include "platform/core/Find.h"
#include "platform/core/SceneObject.h"
#include "platform/vehicle/VehicleController.h"

namespace farm::autopilot {
namespace {
constexpr float kLoaderLineUp = 10.0f;        // metres of straight run before the bucket meets its goal
constexpr float kLoaderInBucket = 1.6f;       // metres between the load and the bucket's middle, held
constexpr float kLoaderPastTubMiddle = 0.4f;  // metres the bucket reaches over the tub's middle, short of it
constexpr float kLoaderArmSeconds = 1.5f;     // the arm's swing, and a little more
constexpr float kLoaderLifted = 0.5f;         // metres a lifted load has risen
constexpr float kLoaderWaitAtTub = 3.0f;      // seconds to wait over the tub before trying again

const Transform* BucketOf(const VehicleController& vehicle) {
    return vehicle.transform()->Find("LoaderArm/Bucket");
}
}  // namespace

void LoaderWork::Reset() {
    _step = Step::LineUpLoad;
    _goalSet = false;
    _waited = 0;
    _tries = 0;
    _load = nullptr;
    _doing.clear();
}

const SceneObject* LoaderWork::NearestLoad(std::string_view tag, Vector2 from) const {
    const SceneObject* best = nullptr;
    float bestDistance = 1e30f;
    for (const SceneObject* o : FindGameObjectsWithTag(tag)) {
        if (!o->activeInHierarchy() || !o->GetComponent<Package>()) continue;
        const float d = glm::distance(Flat(o->transform()->position()), from);
        if (d < bestDistance) {
            bestDistance = d;
            best = o;
        }
    }
    return best;
}

// Drives at `point` along `along`, first (back > 0) to the start of a straight run-in there; the
// run-in ends with the bucket at the point: the rear axle stops its reach short of it, heading at it.
void LoaderWork::Plan(Autopilot& pilot, Vector2 point, Vector2 along, float back, const char* what) {
    const VehicleController* vehicle = pilot.vehicle();
    const Transform* bucket = vehicle ? BucketOf(*vehicle) : nullptr;
    const float reach =
        bucket ? glm::dot(Flat(bucket->position()) - pilot.seen().rearAxle, pilot.seen().heading) : 3;
    const float y = pilot.seen().position.y;
    if (back > 0)
        pilot.DriveTo(Lift(point - along * (reach + back), y), 2.0f);
    else
        pilot.DriveStraightTo(Lift(point, y), std::max(0.5f, reach - 0.3f));
    _goalSet = true;
    _doing = what;
}

bool LoaderWork::Update(Autopilot& pilot, std::string_view tag, const Transform& tub,
                        const SceneObject& armButton, float dt) {
    _doing.clear();
    const VehicleController* vehicle = pilot.vehicle();
    const Transform* bucket = vehicle ? BucketOf(*vehicle) : nullptr;
    if (!bucket) return false;
    if (!_seen) {
        // A first look at the loader before anything is planned from where it stands.
        _seen = true;
        pilot.BeforeFrame(dt);
        return true;
    }
    const SceneObject* load = _load.Get();
    if (!load || !load->activeInHierarchy()) {
        // None chosen yet, or the last one went into the mixer: the next one, from the arm down.
        if (load) Reset();
        load = NearestLoad(tag, pilot.seen().rearAxle);
        if (!load) return false;
        _load = const_cast<SceneObject*>(load);
    }
    const Vector2 at = Flat(load->transform()->position());
    // Read after a new plan is made: the last trip's end is not this one's.
    const auto done = [&pilot] {
        return pilot.state() == AutopilotState::Arrived || pilot.state() == AutopilotState::Failed;
    };
    const Vector2 toTub = Normalized(Flat(tub.position()) - pilot.seen().rearAxle);
    switch (_step) {
        case Step::LineUpLoad:
        case Step::ToLoad: {
            const bool first = _step == Step::LineUpLoad;
            const Vector2 along = Normalized(at - pilot.seen().rearAxle);
            // Already heading at it from not too close: straight on, no line-up.
            if (first && !_goalSet && glm::dot(along, pilot.seen().heading) > 0.95f &&
                glm::distance(at, pilot.seen().rearAxle) > 8.0f) {
                _step = Step::ToLoad;
                break;
            }
            if (!_goalSet)
                Plan(pilot, at, along, first ? kLoaderLineUp : 0,
                     first ? "lining up with the load" : "driving the bucket under the load");
            if (done()) {
                _step = first ? Step::ToLoad : Step::Lift;
                _goalSet = false;
                _waited = 0;
            }
            break;
        }
        case Step::Lift:
            pilot.Hold();
            _waited += dt;
            if (!_goalSet && std::abs(pilot.seen().speed) < 0.3f) {
                if (glm::distance(Flat(bucket->position()), at) > kLoaderInBucket) {
                    _step = Step::LineUpLoad;  // not in the bucket: come at it again
                    break;
                }
                _liftedFrom = load->transform()->position().y;
                pilot.hands().Click(armButton);
                _goalSet = true;
                _waited = 0;
                _doing = "lifting the load";
            } else if (_goalSet && _waited > kLoaderArmSeconds) {
                const bool lifted = load->transform()->position().y > _liftedFrom + kLoaderLifted;
                if (!lifted) pilot.hands().Click(armButton);  // the arm came up empty: down again
                _step = lifted ? Step::LineUpTub : Step::LineUpLoad;
                _goalSet = false;
            }
            break;
        case Step::LineUpTub:
        case Step::ToTub: {
            const bool first = _step == Step::LineUpTub;
            // Across the mixer from the side the loader comes from, the bucket just over the tub.
            const Vector2 side = RightOf(HeadingOf(tub.forward()));
            const Vector2 along = glm::dot(toTub, side) > 0 ? side : -side;
            if (!_goalSet)
                Plan(pilot, Flat(tub.position()) - along * kLoaderPastTubMiddle, along,
                     first ? kLoaderLineUp : 0,
                     first ? "carrying the load to the mixer" : "reaching the bucket over the tub");
            if (done()) {
                _step = first ? Step::ToTub : Step::Wait;
                _goalSet = false;
                _waited = 0;
            }
            break;
        }
        case Step::Wait:
            pilot.Hold();
            _waited += dt;
            if (_waited > kLoaderWaitAtTub) {
                _step = ++_tries % 2 ? Step::LineUpTub : Step::LineUpLoad;
                _goalSet = false;
            }
            break;
    }
    pilot.BeforeFrame(dt);
    return true;
}

}  // namespace farm::autopilot
