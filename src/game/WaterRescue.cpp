#include "game/WaterRescue.h"

#include <cmath>

#include "feedback/PopupInfo.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/terrain/Terrain.h"
#include "session/Session.h"

namespace farm {
namespace {

constexpr float kStep = 1.0f;         // metres between the shore's samples
constexpr float kSearch = 120.0f;     // metres at most to the shore
constexpr float kPastTheEdge = 5.0f;  // metres of dry ground kept to the water
constexpr float kDryAbove = 0.3f;     // metres over the surface that count as dry
constexpr float kHoldSeconds = 0.5f;  // the vehicle lands and stays put this long

float GroundAt(float x, float z) {
    const Terrain* terrain = Terrain::activeTerrain();
    return terrain ? terrain->GetPosition().y + terrain->SampleHeight({x, 0, z}) : 0.0f;
}

Vector2 Turned(Vector2 v, float yawDegrees) {
    // The engine's yaw turns +z towards +x.
    const float a = glm::radians(yawDegrees), c = std::cos(a), s = std::sin(a);
    return {v.x * c + v.y * s, -v.x * s + v.y * c};
}

}  // namespace

const WaterArea* WaterRescue::AreaAt(Vector3 p) const {
    for (const WaterArea& area : areas) {
        const Vector2 local = Turned(Vector2(p.x, p.z) - area.center, -area.yaw);
        if (std::abs(local.x) <= area.halfSize.x && std::abs(local.y) <= area.halfSize.y) return &area;
    }
    return nullptr;
}

Vector3 WaterRescue::Shore(const WaterArea& area, Vector3 p, Vector3& outwards) const {
    Vector2 way;
    if (area.round) {
        way = Vector2(p.x, p.z) - area.center;
    } else {
        // Out of a stream to the bank on the vehicle's side of it.
        const Vector2 local = Turned(Vector2(p.x, p.z) - area.center, -area.yaw);
        way = Turned(Vector2(local.x >= 0 ? 1.0f : -1.0f, 0), area.yaw);
    }
    way = glm::length(way) > 1e-3f ? glm::normalize(way) : Vector2(1, 0);
    Vector2 at(p.x, p.z);
    for (float gone = 0; gone < kSearch && GroundAt(at.x, at.y) < surface + kDryAbove; gone += kStep)
        at += way * kStep;
    at += way * kPastTheEdge;
    outwards = Vector3(way.x, 0, way.y);
    // As high over the shore as it stood over the bottom: on its wheels, without a drop.
    return {at.x, GroundAt(at.x, at.y) + (p.y - GroundAt(p.x, p.z)) + 0.05f, at.y};
}

void WaterRescue::FixedUpdate() {
    Session* session = Session::Current();
    Transform* vehicle = session ? session->vehicleTransform() : nullptr;
    if (!vehicle) return;
    const Vector3 p = vehicle->position();
    if (p.y > surface - depth) return;
    const WaterArea* area = AreaAt(p);
    if (!area) return;
    Vector3 outwards;
    const Vector3 shore = Shore(*area, p, outwards);
    // Standing on the bank as it slopes, its nose away from the water.
    const Vector3 normal =
        glm::normalize(Vector3(GroundAt(shore.x - 1, shore.z) - GroundAt(shore.x + 1, shore.z), 2,
                               GroundAt(shore.x, shore.z - 1) - GroundAt(shore.x, shore.z + 1)));
    const Vector3 forward = glm::normalize(outwards - normal * glm::dot(outwards, normal));
    vehicle->SetPositionAndRotation(shore, math::LookRotation(forward, normal));
    Ref<Rigidbody> body = vehicle->sceneObject()->GetComponent<Rigidbody>();
    if (body) StartRoutine(HoldStill(body), "HoldStill");
    if (PopupInfo* popup = Session::Controller<PopupInfo>()) popup->ShowTimeIndependent(message);
}

Routine WaterRescue::HoldStill(Ref<Rigidbody> body) {
    body->isKinematic = true;
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
    co_await Wait::Seconds(kHoldSeconds);
    if (body) body->isKinematic = false;
}

}  // namespace farm
