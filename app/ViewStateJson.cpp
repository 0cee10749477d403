#include "ViewStateJson.h"

#include "cameras/CarCamManager.h"
#include "platform/core/Find.h"

namespace farm {

nlohmann::json CameraJson() {
    const CarCamManager* cameras = FindObjectOfType<CarCamManager>();
    if (!cameras) return nullptr;
    const std::string_view mount = cameras->mountName();
    return {{"mode", cameras->cameraChangeCount},
            {"mount", mount.empty() ? nlohmann::json() : nlohmann::json(std::string(mount))}};
}

}  // namespace farm
