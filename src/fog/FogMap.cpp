/*
 * Keeps the map camera, its markers and its panel in step with two flags, one for the whole map
 * and one for the corner map. Toggle, ToggleMinimap and Close change a flag and call Apply, which
 * sets the camera up for the resulting view; LateUpdate then places markers and camera each frame.
 * The whole map wins while both flags are set, so closing it brings the corner map back.
 */
#include "fog/FogMap.h"

#include <algorithm>

#include "fog/FogOfWarSecondary.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "session/Session.h"
#include "state/PlayerData.h"
#include "tasks/FreeRideTaskController.h"
#include "tasks/TaskController.h"

namespace farm {

namespace {

constexpr float kReferenceWidth = 1280, kReferenceHeight = 720;

}  // namespace

void FogMap::Start() {
    Apply();
}

void FogMap::Toggle() {
    _full = !_full;
    Apply();
}

void FogMap::ToggleMinimap() {
    _minimap = !_minimap;
    Apply();
}

void FogMap::Close() {
    _full = false;
    Apply();
}

FogMap::View FogMap::view() const {
    return _full ? View::Full : _minimap ? View::Minimap : View::Closed;
}

Rect2D FogMap::MinimapRect() const {
    const float w = float(std::max(1, Camera::screenWidth())), h = float(std::max(1, Camera::screenHeight()));
    // The HUD scales with the screen's height: so does the corner map, kept square.
    const float side = minimapPixels / kReferenceHeight;
    // Width is a share of the screen's width, hence h / w: 200 pixels on a 1920 x 1080 screen give
    // a side of 0.278 and a width of 0.156, both 300 pixels.
    return Rect2D{minimapCorner.x / kReferenceWidth, minimapCorner.y / kReferenceHeight, side * h / w, side};
}

void FogMap::Apply() {
    Camera* camera = GetComponent<Camera>();
    const View v = view();
    if (camera) {
        camera->SetEnabled(v != View::Closed);
        camera->orthographic = true;
        camera->orthographicSize = v == View::Full ? mapSize : minimapSize;
        camera->rect = v == View::Full ? Rect2D{0, 0, 1, 1} : MinimapRect();
        // Only the label bits change, so the camera's other layers survive the switch.
        camera->cullingMask =
            v == View::Full ? camera->cullingMask | labelLayers : camera->cullingMask & ~labelLayers;
    }
    if (auto* secondary = GetComponent<FogOfWarSecondary>())
        secondary->clearFogMask =
            v == View::Full ? secondary->clearFogMask | labelLayers : secondary->clearFogMask & ~labelLayers;
    if (SceneObject* p = panel.Get()) p->SetActive(v == View::Full);
    // Places camera and markers for the new view at once rather than on the next frame.
    LateUpdate();
}

std::optional<Vector3> FogMap::CurrentTarget() {
    if (PlayerData::GetGameRegime() == GameRegime::Free) {
        const FreeRideTaskController* freeRide = Session::Controller<FreeRideTaskController>();
        const Task* task = freeRide ? freeRide->CurrentTask() : nullptr;
        // A radius of 0 means the task has no place; otherwise the controller's own position is
        // the target.
        if (task && task->radius != 0) return freeRide->transform()->position();
        return std::nullopt;
    }
    const TaskController* level = Session::Controller<TaskController>();
    if (level && level->currentTask.radius != 0) return level->transform()->position();
    return std::nullopt;
}

void FogMap::LateUpdate() {
    Session* session = Session::Current();
    const Transform* vehicle = session ? session->vehicleTransform() : nullptr;
    if (Transform* you = youMarker.Get()) {
        you->sceneObject()->SetActive(vehicle != nullptr);
        if (vehicle) {
            you->SetPosition(vehicle->position());
            you->SetEulerAngles(Vector3(0, vehicle->eulerAngles().y, 0));
        }
    }
    if (Transform* target = targetMarker.Get()) {
        const std::optional<Vector3> at = CurrentTarget();
        target->sceneObject()->SetActive(at.has_value());
        if (at) target->SetPosition(*at);
    }
    const View v = view();
    // The markers above are kept current even while the map is closed; only the camera's placement
    // is skipped.
    if (v == View::Closed) return;
    // Straight down, north (+z) at the top of the screen.
    Vector2 centre = mapCentre;
    if (v == View::Minimap && vehicle) centre = Vector2(vehicle->position().x, vehicle->position().z);
    // Worked out each frame so that the corner map stays square when the screen's size changes.
    if (Camera* camera = GetComponent<Camera>(); camera && v == View::Minimap) camera->rect = MinimapRect();
    transform()->SetPositionAndRotation(Vector3(centre.x, height, centre.y), math::FromEuler({90, 0, 0}));
}

}  // namespace farm
