/*
 * Turns driver input into torque and steering on the wheel colliders. Each FixedUpdate measures
 * forward speed, reads the input, picks direction and gear, then writes the wheels; the order
 * matters because the later steps use the speed and direction set before them. Update only moves
 * the visible wheel models. Engine start runs as a routine beside this, and the upgrade factors
 * scale the limits that the wheel step reads.
 */
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace farm {
namespace {
constexpr float kMsToKmh = 3.6f;
constexpr float kStandstillKmh = 1.0f;       // below this a held brake-and-reverse selects reverse
constexpr float kEngineBrakeBandKmh = 4.0f;  // over the top speed by this much, the full brake holds
}  // namespace

void VehicleWheel::Describe(Fields<VehicleWheel>& f) {
    f("collider", &VehicleWheel::collider)("model", &VehicleWheel::model)("steer", &VehicleWheel::steer)(
        "motor", &VehicleWheel::motor);
}

void VehicleController::Describe(Fields<VehicleController>& f) {
    using V = VehicleController;
    f("wheels", &V::wheels)("controlEnabled", &V::controlEnabled)("engineRunning", &V::engineRunning);
    f("engineStartSeconds", &V::engineStartSeconds)("maxMotorTorque", &V::maxMotorTorque);
    f("maxBrakeTorque", &V::maxBrakeTorque)("maxSteerAngle", &V::maxSteerAngle)("maxSpeed", &V::maxSpeed);
    f("maxReverseSpeed", &V::maxReverseSpeed)("gearCount", &V::gearCount)("useSteeringWheel",
                                                                          &V::useSteeringWheel);
    f("useTiltSteering", &V::useTiltSteering)("towMode", &V::towMode)("coupled", &V::coupled);
    f("dashboardCanvas", &V::dashboardCanvas);
    f.Action("StartStopEngine", &V::StartStopEngine);
    f.Action("ToggleTowMode", &V::ToggleTowMode);
}

void VehicleController::Awake() {
    _body = GetComponent<Rigidbody>();
}

void VehicleController::OnDisable() {
    // A vehicle left behind holds still instead of rolling away.
    for (VehicleWheel& w : wheels) {
        if (!w.collider) continue;
        w.collider->motorTorque = 0;
        // The wheels keep these values, since FixedUpdate is what would otherwise overwrite them.
        w.collider->brakeTorque = brakeTorqueLimit();
    }
}

void VehicleController::SetUpgradeLevels(int engine, int brake, int steer) {
    // Level 11 on the engine gives 1 + 0.06 x 10 = 1.6. Levels outside 1 to 11 are clamped, so 0
    // gives 1.
    auto factor = [](int level, float perLevel) {
        return 1.0f + perLevel * float(std::clamp(level, 1, kLastUpgradeLevel) - 1);
    };
    _engineFactor = factor(engine, kEngineTorquePerLevel);
    _brakeFactor = factor(brake, kBrakeTorquePerLevel);
    _steerFactor = factor(steer, kSteerAnglePerLevel);
}

void VehicleController::StartStopEngine() {
    if (engineRunning) {
        engineRunning = false;
        return;
    }
    // A second press during the start is ignored, so two start routines never run together.
    if (_starting) return;
    StartRoutine(EngineStart(), "EngineStart");
}

Routine VehicleController::EngineStart() {
    _starting = true;
    co_await Wait::Seconds(engineStartSeconds);
    _starting = false;
    engineRunning = true;
}

void VehicleController::SetInputOverride(float throttle, float steer, bool brake) {
    _override = true;
    _overrideInput = {std::clamp(throttle, -1.0f, 1.0f), std::clamp(steer, -1.0f, 1.0f), brake};
}

void VehicleController::ToggleTowMode() {
    towMode = !towMode;
    if (!towMode) TowDecouple.Invoke();
}

VehicleController::DriveInput VehicleController::ReadInput() const {
    // Checked first, so disabled control holds the brake even when an override is set.
    if (!controlEnabled) return {0, 0, true};
    if (_override) return _overrideInput;
    DriveInput in;
    in.throttle = std::clamp(Input::GetAxis("Vertical"), -1.0f, 1.0f);
    // Tilt is doubled before clamping, so a reading of 0.5 already gives full steering.
    in.steer = std::clamp(useTiltSteering ? Input::acceleration().x * 2.0f : Input::GetAxis("Horizontal"),
                          -1.0f, 1.0f);
    in.brake = Input::GetKey("space");
    return in;
}

void VehicleController::Update() {
    PoseWheelModels();
}

void VehicleController::ShiftAutomatic(const DriveInput& input) {
    if (!automaticGear) return;
    const float kmh = std::abs(_speed);
    // Signed speed is compared, so a vehicle already rolling backwards can select reverse too. At
    // 20 km/h forward the direction stays, and ApplyToWheels treats the same throttle as braking.
    if (input.throttle < 0 && _speed < kStandstillKmh) reverse = true;
    if (input.throttle > 0 && _speed > -kStandstillKmh) reverse = false;
    const float perGear = maxSpeed / float(std::max(1, gearCount));
    // With 45 km/h and 5 gears each gear spans 9 km/h, so 20 km/h gives 1 + int(2.2) = gear 3. The
    // clamp keeps speeds over the maximum in the top gear.
    currentGear = reverse ? 1 : std::clamp(1 + int(kmh / perGear), 1, std::max(1, gearCount));
}

void VehicleController::ApplyToWheels(const DriveInput& input) {
    const float limit = reverse ? maxReverseSpeed : maxSpeed;
    const bool wantsReverse = input.throttle < 0;
    // Throttle against the direction of travel brakes; throttle with it drives.
    const bool braking = input.brake || (wantsReverse != reverse && input.throttle != 0);
    float drive = (engineRunning && !braking && std::abs(_speed) < limit) ? std::abs(input.throttle) : 0;
    const float motor = drive * motorTorqueLimit() * (reverse ? -1.0f : 1.0f);
    // Opposing throttle brakes in proportion, so -0.4 while set to go forward gives 40 percent of
    // the limit; the brake input gives all of it.
    const float pedal =
        braking ? brakeTorqueLimit() * std::max(std::abs(input.throttle), input.brake ? 1.0f : 0.0f) : 0;
    // The larger of the two is used, not their sum, so the brake torque stays within
    // brakeTorqueLimit.
    const float brake = std::max(pedal, EngineBrakeTorque(limit));
    for (VehicleWheel& w : wheels) {
        WheelCollider* c = w.collider.Get();
        if (!c) continue;
        c->motorTorque = w.motor ? motor : 0;
        c->brakeTorque = brake;
        if (w.steer) c->steerAngle = input.steer * steerAngleLimit();
    }
}

float VehicleController::EngineBrakeTorque(float limit) const {
    // Downhill a running engine in gear holds the vehicle near its top speed, harder the further
    // it runs over, so gravity alone never takes it past what it can steer and stop.
    if (!engineRunning) return 0;
    const float over = std::abs(_speed) - limit;
    // With a limit of 45, running at 47 km/h gives 2 / 4, half the brake torque; from 49 km/h it
    // is the full torque.
    return over > 0 ? brakeTorqueLimit() * std::min(1.0f, over / kEngineBrakeBandKmh) : 0;
}

void VehicleController::FixedUpdate() {
    // Only the part of the velocity along the vehicle's nose counts, so sideways sliding adds
    // nothing. Without a body the last speed stands.
    if (Rigidbody* body = _body.Get()) _speed = glm::dot(body->velocity(), transform()->forward()) * kMsToKmh;
    const DriveInput input = ReadInput();
    ShiftAutomatic(input);
    ApplyToWheels(input);
}

void VehicleController::PoseWheelModels() {
    for (VehicleWheel& w : wheels) {
        if (!w.collider || !w.model) continue;
        Vector3 p;
        Quaternion q;
        w.collider->GetWorldPose(p, q);
        w.model->SetPositionAndRotation(p, q);
    }
}

}  // namespace farm
