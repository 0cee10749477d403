/*
 * Reads the live scene and session into small JSON values, giving null when the camera manager or
 * the game is not there.
 */
#include "ViewStateJson.h"

#include "cameras/CarCamManager.h"
#include "platform/core/Find.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "session/GameControls.h"
#include "session/Session.h"

namespace farm {

nlohmann::json CameraJson() {
    const CarCamManager* cameras = FindObjectOfType<CarCamManager>();
    if (!cameras) return nullptr;
    const std::string_view mount = cameras->mountName();
    return {{"mode", cameras->cameraChangeCount},
            {"mount", mount.empty() ? nlohmann::json() : nlohmann::json(std::string(mount))}};
}

nlohmann::json OnFootJson() {
    GameControls* game = Session::Game();
    if (!game) return nullptr;
    const Transform* person = game->person();
    // Without a person transform the answer is false, not null; otherwise it follows that object's
    // active state.
    return person && person->sceneObject()->activeInHierarchy();
}

}  // namespace farm
