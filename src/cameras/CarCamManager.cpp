/*
 * ChangeCamera steps to the next enabled mode and hands it to Apply, which either sets the view up
 * or refuses it so that the search moves on; DefaultCamera takes the same path after rewinding the
 * counter. The chase and orbit cameras place the camera object themselves, so the mounted views
 * switch both off and parent the camera to a Transform instead. Update passes touch and wheel
 * input on to the chase and orbit cameras. Start has to run before a mode is changed, since it
 * finds the cameras.
 */
#include "cameras/CarCamManager.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "cameras/CameraMarkers.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/vehicle/ChaseCamera.h"
#include "session/Session.h"
#include "state/PlayerData.h"

namespace farm {
namespace {
constexpr int kNoFinger = INT_MIN;
constexpr float kMinZoom = 0.5f, kMaxZoom = 2.5f;
// A drag of 100 pixels turns the orbit view by 30 degrees.
constexpr float kDegreesPerPixel = 0.3f;
constexpr float kZoomPerWheelStep = 0.12f;  // of the zoom, as a power of e

// An index outside the list gives null, so a list shorter than the number of cars simply has no
// mount for the later ones.
Transform* At(const std::vector<Ref<Transform>>& mounts, int index) {
    return index >= 0 && index < int(mounts.size()) ? mounts[size_t(index)].Get() : nullptr;
}
}  // namespace

void CarCamManager::Describe(Fields<CarCamManager>& f) {
    f("UpCamTransform", &CarCamManager::UpCamTransform)("WheelCamTransform",
                                                        &CarCamManager::WheelCamTransform);
    f("CabinaCamTransform", &CarCamManager::CabinaCamTransform)(
        "FourthCamTransform", &CarCamManager::FourthCamTransform)("Targets", &CarCamManager::Targets);
    f("useOrbitCamera", &CarCamManager::useOrbitCamera)("useFixedCamera", &CarCamManager::useFixedCamera);
    f("enabledCams", &CarCamManager::enabledCams)("dist", &CarCamManager::dist)("height",
                                                                                &CarCamManager::height);
    f.Action("ChangeCamera", &CarCamManager::ChangeCamera);
    f.Action("DefaultCamera", &CarCamManager::DefaultCamera);
}

// ChangeCamera indexes the list by mode and loops until it meets an enabled one: a short list
// would be read past its end, and a list with every mode off would never let the loop finish.
bool CarCamManager::CheckSceneData(std::string& field, std::string& reason) const {
    if (enabledCams.empty()) return true;
    field = "enabledCams";
    if (enabledCams.size() != size_t(kModeCount)) {
        reason = "wants one switch for each of the 10 camera modes (or none for all of them), got " +
                 std::to_string(enabledCams.size());
        return false;
    }
    if (std::find(enabledCams.begin(), enabledCams.end(), true) == enabledCams.end()) {
        reason = "switches every camera mode off; at least one must stay on";
        return false;
    }
    return true;
}

void CarCamManager::OnEnable() {
    // A free slot has to hold kNoFinger. The zeros the array starts with would match a finger
    // whose id is 0 and would not be found as free.
    _viewFingers.fill(kNoFinger);
}

void CarCamManager::Start() {
    TakeCurrentMounts();
    cameraChangeCount = 0;
    _chase = GetComponent<ChaseCamera>();
    if (ChaseCamera* chase = _chase.Get()) target = chase->target;
    _orbit = GetComponent<OrbitCamera>();
    if (!_orbit) _orbit = sceneObject()->AddComponent<OrbitCamera>();
    // Start applies no mode, it only sets the count to 0, so the orbit camera has to be switched
    // off here to leave the chase view in charge.
    if (OrbitCamera* orbit = _orbit.Get()) orbit->SetEnabled(false);
    _fixed = GetComponent<FixedCamera>();
    // Kept while the camera hangs on a vehicle that is hidden: the change of vehicle brings it back.
    if (Session* session = Session::Current())
        untilDestroyed += session->VehicleChanged.Add(this, &CarCamManager::DefaultCamera);
}

// The current car's number indexes all four lists alike, so entry n of each list has to belong to
// car n.
void CarCamManager::TakeCurrentMounts() {
    const int car = PlayerData::currentCar;
    currentUpCamTransform = At(UpCamTransform, car);
    currentWheelCamTransform = At(WheelCamTransform, car);
    currentCabinaCamTransform = At(CabinaCamTransform, car);
    currentFourthCamTransform = At(FourthCamTransform, car);
}

void CarCamManager::DefaultCamera() {
    // One past the last mode, so the step in ChangeCamera wraps round: 10 + 1 >= 10 gives 0. With
    // mode 0 switched off, the search goes on to the next enabled one.
    cameraChangeCount = kModeCount;
    ChangeCamera();
}

void CarCamManager::ChangeCamera() {
    ChaseCamera* chase = _chase.Get();
    // Every mode tried once at most: a vehicle with none of the enabled ones keeps its view.
    for (int tries = 0; tries < kModeCount; ++tries) {
        // The target is read afresh from the chase camera, which may have been given another
        // vehicle. Without a chase camera or a target the view stays as it is.
        target = chase ? chase->target : Ref<Transform>();
        Transform* vehicle = target.Get();
        if (!vehicle) return;
        do {
            cameraChangeCount = cameraChangeCount + 1 >= kModeCount ? 0 : cameraChangeCount + 1;
        } while (!enabledCams.empty() && !enabledCams[size_t(cameraChangeCount)]);
        // Comes before SetTarget, which is passed the `dist` this call may have just changed.
        ApplyChaseSettingsOfVehicle(*vehicle);
        if (OrbitCamera* orbit = _orbit.Get(); orbit && useOrbitCamera) orbit->SetTarget(vehicle, dist);
        // A vehicle without a marker leaves the last one found in place; the child check in Apply
        // is what turns such a leftover down.
        if (auto* c = vehicle->sceneObject()->GetComponentInChildren<CarCockpitCamera>()) _cockpit = c;
        if (auto* w = vehicle->sceneObject()->GetComponentInChildren<CarWheelCamera>()) _wheel = w;
        if (Apply(cameraChangeCount)) return;
    }
}

// A vehicle without CameraSettings keeps the distance and height already in use, including those
// taken from an earlier vehicle.
void CarCamManager::ApplyChaseSettingsOfVehicle(Transform& vehicle) {
    const CameraSettings* settings = vehicle.sceneObject()->GetComponent<CameraSettings>();
    if (!settings) return;
    dist = settings->distance;
    height = settings->height;
    if (ChaseCamera* chase = _chase.Get()) {
        chase->distance = dist;
        chase->height = height;
    }
}

// Returns the first mount in the list that is active and hangs on the session's vehicle, whatever
// its index. Null when there is no session, no vehicle or no such mount.
Transform* CarCamManager::MountOf(const std::vector<Ref<Transform>>& mounts) const {
    const Transform* vehicle = Session::Current() ? Session::Current()->vehicleTransform() : nullptr;
    if (!vehicle) return nullptr;
    for (const Ref<Transform>& m : mounts)
        if (Transform* t = m.Get(); t && t->sceneObject()->activeInHierarchy() && t->IsChildOf(vehicle))
            return t;
    return nullptr;
}

// A refused mode returns false before it touches a camera or the parent, so ChangeCamera can try
// the next one with the present view still intact.
bool CarCamManager::Apply(int mode) {
    ChaseCamera* chase = _chase.Get();
    OrbitCamera* orbit = _orbit.Get();
    Transform* mount = nullptr;
    switch (mode) {
        case 0: {
            if (FixedCamera* fixed = _fixed.Get(); fixed && useFixedCamera) fixed->StopTracking();
            if (chase) chase->SetEnabled(true);
            if (orbit) orbit->SetEnabled(false);
            AttachTo(nullptr);
            const Transform* vehicle = Session::Current() ? Session::Current()->vehicleTransform() : nullptr;
            const std::string_view name = vehicle ? std::string_view(vehicle->sceneObject()->name()) : "";
            // Runs after ApplyChaseSettingsOfVehicle, so for a matching name these values replace
            // the distance and height from the vehicle's own settings. The match is on part of the
            // name, so a longer name containing it counts too.
            if (chase && name.find("PlayerHarvester") != std::string_view::npos)
                chase->distance = 10, chase->height = 5.5f, chase->heightOffset = 3.38f;
            else if (chase && name.find("PlayerTracktor") != std::string_view::npos)
                chase->distance = 10, chase->height = 5.5f, chase->heightOffset = 2.5f;
            return true;
        }
        case 1:
            if (!useOrbitCamera || !orbit) return false;
            orbit->SetEnabled(true);
            if (chase) chase->SetEnabled(false);
            AttachTo(nullptr);
            return true;
        case 5:
        case 6:
            return true;  // these two leave the view as it is
        case 2:
            mount = _cockpit ? _cockpit->transform() : nullptr;
            break;
        case 3:
            mount = _wheel ? _wheel->transform() : nullptr;
            break;
        // A mount must hang on the driven vehicle: one elsewhere (or none) would leave the view
        // standing in the air while the vehicle drives off, so the mode is passed over.
        case 4:
            // The current car's entry only decides whether the mode is open; the mount itself is
            // whichever list entry hangs on the driven vehicle.
            mount = currentFourthCamTransform ? MountOf(FourthCamTransform) : nullptr;
            break;
        case 7:
            mount = MountOf(CabinaCamTransform);
            break;
        case 8:
            mount = currentUpCamTransform ? MountOf(UpCamTransform) : nullptr;
            break;
        case 9:
            mount = currentWheelCamTransform ? MountOf(WheelCamTransform) : nullptr;
            break;
        default:
            return false;
    }
    const Transform* vehicle = target.Get();
    // MountOf checks against the session's vehicle, this line against the chase camera's target; a
    // mount has to belong to both. It also stops a marker left over from another vehicle.
    if (!mount || !vehicle || !mount->IsChildOf(vehicle)) return false;
    if (chase) chase->SetEnabled(false);
    if (orbit) orbit->SetEnabled(false);
    AttachTo(mount);
    // The pose is local, so it has to be set after attaching: zero offset and no rotation put the
    // camera exactly on the mount.
    transform()->SetLocalPosition({0, 0, 0});
    transform()->SetLocalRotation(math::Identity());
    if (Camera* camera = GetComponent<Camera>()) camera->fieldOfView = 60;
    return true;
}

// Leaves cameraChangeCount alone; DefaultCamera sets the count itself, so the way back does not
// depend on the mode shown before. A null head changes nothing.
void CarCamManager::FollowWalker(Transform* head) {
    if (!head) return;
    if (ChaseCamera* chase = _chase.Get()) chase->SetEnabled(false);
    if (OrbitCamera* orbit = _orbit.Get()) orbit->SetEnabled(false);
    AttachTo(head);
    transform()->SetLocalPosition({0, 0, 0});
    transform()->SetLocalRotation(math::Identity());
    if (Camera* camera = GetComponent<Camera>()) camera->fieldOfView = 60;
}

void CarCamManager::AttachTo(Transform* mount) {
    // Remembered for mountName, which returns an empty name once null is attached.
    _mount = mount;
    transform()->SetParent(mount, mount == nullptr);
}

std::string_view CarCamManager::mountName() const {
    const Transform* mount = _mount.Get();
    return mount ? std::string_view(mount->sceneObject()->name()) : std::string_view();
}

void CarCamManager::Update() {
    Vector2 drag{};
    // Has to come before Zoom, which reads the finger positions stored here.
    const int fingers = TrackViewFingers(drag);
    Zoom(fingers);
    if (OrbitCamera* orbit = _orbit.Get(); orbit && cameraChangeCount == 1 && fingers == 1) {
        // A drag up lowers the view, unless the player asked for the look upside down.
        const InputSystem* input = InputSystem::Current();
        const float upDown = input && input->invertLook ? 1.0f : -1.0f;
        orbit->Turn(drag.x * kDegreesPerPixel, upDown * drag.y * kDegreesPerPixel);
    }
}

// A finger gets a slot only if it began off the widgets, and keeps it until it lifts, even when it
// slides over a widget. One that began on a widget is never taken up later. With all four slots in
// use, a further finger is ignored.
int CarCamManager::TrackViewFingers(Vector2& drag) {
    EventSystem* ui = EventSystem::current();
    std::array<int, 4> seen;
    // Rebuilt from this frame's touches, so a finger that disappears without an Ended phase gives
    // up its slot as well.
    seen.fill(kNoFinger);
    int owned = 0;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        auto slot = std::find(_viewFingers.begin(), _viewFingers.end(), touch.fingerId);
        if (touch.phase == TouchPhase::Began && slot == _viewFingers.end() &&
            !(ui && ui->IsPointerOverGameObject(touch.fingerId)))
            slot = std::find(_viewFingers.begin(), _viewFingers.end(), kNoFinger);
        if (slot == _viewFingers.end() || touch.phase == TouchPhase::Ended ||
            touch.phase == TouchPhase::Canceled)
            continue;
        *slot = touch.fingerId;
        seen[size_t(slot - _viewFingers.begin())] = touch.fingerId;
        // Alternates between the two points, so a third finger overwrites the first. That does no
        // harm, as Zoom uses the points only when exactly two fingers are owned.
        _viewPoints[size_t(owned++ & 1)] = touch.position;
        drag = touch.deltaPosition;
    }
    _viewFingers = seen;  // lifted fingers leave their slots
    return owned;
}

void CarCamManager::Zoom(int fingers) {
    float change = 0;
    if (const float wheel = Input::mouseScrollDelta().y; wheel != 0) change -= wheel * kZoomPerWheelStep;
    // Two fingers that went down off the widgets: spreading them brings the view in.
    const float span = fingers == 2 ? glm::length(_viewPoints[0] - _viewPoints[1]) : 0;
    // Spreading from 100 to 200 pixels subtracts log 2, which halves the zoom. Both spans must
    // exceed 1: this skips the first frame of a pinch, when the old span is 0, and keeps the
    // division and the logarithm in range.
    if (span > 1 && _pinchSpan > 1) change -= std::log(span / _pinchSpan);
    // Stored before the early return, so a pinch made in a mounted view does not build up into a
    // jump later.
    _pinchSpan = span;
    if (change == 0 || cameraChangeCount > 1) return;
    // Changes add up as powers of e, so opposite steps cancel out: one wheel step takes 1 to about
    // 0.89 and the step back returns it to 1, unless a limit cuts in.
    zoom = std::clamp(zoom * std::exp(change), kMinZoom, kMaxZoom);
    if (ChaseCamera* chase = _chase.Get()) chase->zoom = zoom;
    if (OrbitCamera* orbit = _orbit.Get()) orbit->zoom = zoom;
}

}  // namespace farm
