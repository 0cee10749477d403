/*
 * Reports the current session's car as a JSON object with its type name, position and forward
 * speed, or null when there is no session or no car.
 */
#include "report/DrivenVehicleJson.h"

#include "platform/core/Fields.h"
#include "platform/core/Transform.h"
#include "platform/vehicle/VehicleController.h"
#include "session/CarView.h"
#include "session/Session.h"

namespace farm {

nlohmann::json DrivenVehicleJson() {
    Session* session = Session::Current();
    CarView* car = session ? session->car() : nullptr;
    if (!car) return nullptr;
    const Vector3 p = car->transform()->position();
    const VehicleController* controller = car->GetComponent<VehicleController>();
    // A car without a controller still gets its object, with speed 0.
    return {{"type", std::string(EnumName(car->type))},
            {"position", {p.x, p.y, p.z}},
            {"speed", controller ? controller->speed() : 0.0f}};
}

}  // namespace farm
