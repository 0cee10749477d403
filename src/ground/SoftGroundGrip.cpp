/*
 * Compares the vehicle softened earlier with the one driven now and its dirt flag, restores or
 * softens accordingly, then runs the spray. The vehicle's own resistance and wheel stiffness are
 * held here between Soften and Restore, so the two must alternate: softening twice would save the
 * reduced values as the vehicle's own.
 */
#include "ground/SoftGroundGrip.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/VehicleController.h"
#include "session/CarView.h"
#include "session/Session.h"

namespace farm {

void SoftGroundGrip::Update() {
    const Session* session = Session::Current();
    const CarView* car = session ? session->car() : nullptr;
    VehicleController* controller = session ? session->vehicleController() : nullptr;
    const bool inDirt = session && session->inDirt && controller;
    // Restoring comes first, so a switch between two vehicles while in dirt gives the old one its
    // values back before the new one's overwrite them, all in one update.
    if (_softened.Get() != controller || !inDirt) Restore();
    if (inDirt && !_softened) Soften(*controller);
    Spray(car, controller, inDirt);
}

void SoftGroundGrip::Soften(VehicleController& controller) {
    _softened = Ref<VehicleController>(&controller);
    _ownRollingResistance = controller.rollingResistance;
    // The larger value wins, so a vehicle that already rolls harder than soft ground keeps its own
    // resistance.
    controller.rollingResistance = std::max(rollingResistance, controller.rollingResistance);
    _ownGrip.resize(controller.wheels.size());  // grows once, to the most wheels a vehicle has
    for (size_t i = 0; i < controller.wheels.size(); ++i) {
        WheelCollider* wheel = controller.wheels[i].collider.Get();
        if (!wheel) continue;
        _ownGrip[i] = {wheel->forwardFriction.stiffness, wheel->sidewaysFriction.stiffness};
        wheel->forwardFriction.stiffness *= gripShare;
        wheel->sidewaysFriction.stiffness *= gripShare;
    }
}

void SoftGroundGrip::Restore() {
    VehicleController* controller = _softened.Get();
    // Cleared before the check, so a reference that no longer leads to a vehicle is dropped too,
    // with nothing written back.
    _softened = {};
    if (!controller) return;
    controller->rollingResistance = _ownRollingResistance;
    // Bounded by both lists, since the saved grips may outnumber this vehicle's wheels after a
    // larger one was softened.
    for (size_t i = 0; i < controller->wheels.size() && i < _ownGrip.size(); ++i) {
        if (WheelCollider* wheel = controller->wheels[i].collider.Get()) {
            wheel->forwardFriction.stiffness = _ownGrip[i].forward;
            wheel->sidewaysFriction.stiffness = _ownGrip[i].sideways;
        }
    }
}

void SoftGroundGrip::Spray(const CarView* car, const VehicleController* controller, bool inDirt) {
    ParticleSystem* particles = spray.Get();
    if (!particles) return;
    const bool moving = inDirt && car && controller && std::abs(controller->speed()) > sprayFromSpeed;
    if (moving) {
        // Behind the vehicle, low, thrown backwards and up.
        const Transform* body = car->transform();
        const Vector3 back = -body->forward();
        particles->transform()->SetPositionAndRotation(body->position() + back * 1.8f + Vector3(0, 0.4f, 0),
                                                       math::LookRotation(back + Vector3(0, 0.8f, 0)));
        // The colour is chosen once, as the spray starts, from where the vehicle is then.
        if (!particles->isPlaying()) {
            particles->startColor = OverSnow(body->position()) ? snowColor : mudColor;
            particles->Play();
        }
    } else if (particles->isPlaying()) {
        particles->Stop();
    }
}

bool SoftGroundGrip::OverSnow(const Vector3& point) const {
    for (const Ref<Collider>& area : snowAreas)
        if (const Collider* c = area.Get(); c && c->bounds().Contains(point)) return true;
    return false;
}

}  // namespace farm
