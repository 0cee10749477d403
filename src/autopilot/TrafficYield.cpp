#include "autopilot/TrafficYield.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "traffic/BotController.h"
#include "traffic/CarAI.h"

namespace farm::autopilot {
namespace {

constexpr float kNoseRoom = 4.0f;      // metres from the origin past the vehicle's own front
constexpr float kSecondsAhead = 1.6f;  // of the present speed, to stop in
constexpr float kAgentHalfWidth = 1.2f;

constexpr int kQueueLength = 6;  // cars of a queue followed to its front

// Waiting for this vehicle itself, or in a queue behind one that is: waiting for them would wait
// for ever.
bool WaitsForPlayer(const CarAI& agent) {
    const CarAI* at = &agent;
    for (int i = 0; at && i < kQueueLength; ++i) {
        if (at->waitingForPlayer()) return true;
        if (at->speed != 0 || at->holding()) return false;
        at = at->lastTrafficCar();
    }
    return false;
}

}  // namespace

bool TrafficAhead(const VehicleState& seen) {
    const BotController* bots = BotController::Instance;
    if (!bots) return false;
    const Vector2 origin(seen.position.x, seen.position.z);
    const Vector2 side(seen.heading.y, -seen.heading.x);
    const float reach = kNoseRoom + std::max(seen.speed, 0.0f) * kSecondsAhead + 3.0f;
    for (int i = 0; i < bots->SpawnedCount(); ++i) {
        const CarAI* agent = bots->SpawnedAt(i);
        if (!agent || !agent->sceneObject()->activeInHierarchy() || WaitsForPlayer(*agent)) continue;
        const Vector3 p = agent->transform()->position();
        const Vector2 to = Vector2(p.x, p.z) - origin;
        const float along = glm::dot(to, seen.heading);
        if (along < 0 || along > reach) continue;
        if (std::abs(glm::dot(to, side)) < seen.halfWidth + kAgentHalfWidth) return true;
    }
    return false;
}

}  // namespace farm::autopilot
