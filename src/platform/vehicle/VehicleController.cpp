#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace farm {
namespace {
constexpr float kMsToKmh = 3.6f;
constexpr float kStandstillKmh = 1.0f;         // below this a held brake-and-reverse selects reverse
constexpr float kEngineBrakeBandKmh = 4.0f;    // over the top speed by this much, the full brake holds
constexpr float kTopSpeedFadeKmh = 3.0f;       // the drive fades out over this much below the top speed
constexpr float kEngineBrakeThrottle = 0.25f;  // from this much throttle on the engine no longer brakes
constexpr float kGravity = 9.81f;
}  // namespace

void VehicleWheel::Describe(Fields<VehicleWheel>& f) {
    f("collider", &VehicleWheel::collider)("model", &VehicleWheel::model)("steer", &VehicleWheel::steer)(
        "motor", &VehicleWheel::motor);
}

void VehicleController::Describe(Fields<VehicleController>& f) {
    using V = VehicleController;
    f("wheels", &V::wheels)("controlEnabled", &V::controlEnabled)("engineRunning", &V::engineRunning);
    f("engineStartSeconds", &V::engineStartSeconds)("maxMotorTorque", &V::maxMotorTorque);
    f("enginePower", &V::enginePower)("steerGrip", &V::steerGrip)("rollingResistance", &V::rollingResistance);
    f("engineBrakeDecel", &V::engineBrakeDecel);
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
    if (!controlEnabled) return {0, 0, true};
    if (_override) return _overrideInput;
    DriveInput in;
    in.throttle = std::clamp(Input::GetAxis("Vertical"), -1.0f, 1.0f);
    // Tilt adds to the keys and the on-screen controls, so a device without a sensor still steers.
    in.steer =
        std::clamp(Input::GetAxis("Horizontal") + (useTiltSteering ? Input::acceleration().x * 2.0f : 0.0f),
                   -1.0f, 1.0f);
    in.brake = Input::GetAction("brake");
    return in;
}

void VehicleController::Update() {
    // A window that stops the game (an offer, a pause, the end of a level) stops the vehicle too.
    if (Time::timeScale() == 0) _stoppedByWindow = true;
    PoseWheelModels();
}

void VehicleController::StandAfterWindow() {
    _stoppedByWindow = false;
    _throttleHeldOver = true;
    Rigidbody* body = _body.Get();
    if (!body || body->isKinematic) return;
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
}

VehicleController::DriveInput VehicleController::FreshInput() {
    DriveInput input = ReadInput();
    // The pedal held when the window opened drives again only once it has been let go.
    if (_throttleHeldOver) {
        if (input.throttle == 0) _throttleHeldOver = false;
        input.throttle = 0;
    }
    return input;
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
    const float drive = (engineRunning && !braking) ? DriveShare(std::abs(input.throttle), limit) : 0;
    _brakePedal = braking ? std::max(std::abs(input.throttle), input.brake ? 1.0f : 0.0f) : 0;
    _load = (engineRunning && !braking) ? std::abs(input.throttle) : 0;
    const float pedal = brakeTorqueLimit() * _brakePedal;
    // Let go of everything at walking pace and the vehicle stands, on a slope too.
    const bool parked = input.throttle == 0 && std::abs(_speed) < kStandstillKmh;
    const float held = std::max({pedal, OverspeedBrakeTorque(limit), parked ? brakeTorqueLimit() : 0.0f});
    const float resisting = ResistingForce(input.throttle);
    int wheelCount = 0;
    for (const VehicleWheel& w : wheels) wheelCount += w.collider ? 1 : 0;
    const float steer = input.steer * steerAngleNow();
    for (VehicleWheel& w : wheels) {
        WheelCollider* c = w.collider.Get();
        if (!c) continue;
        c->motorTorque = w.motor ? drive * motorTorqueLimit() * (reverse ? -1.0f : 1.0f) : 0;
        c->brakeTorque = std::max(held, resisting / float(wheelCount) * c->radius);
        if (w.steer) c->steerAngle = steer;
    }
}

float VehicleController::DriveShare(float throttle, float limit) const {
    // Full torque pulling away; past the speed where it reaches the engine's power the pull falls
    // as power over speed, and it fades out over the last few km/h below the top speed.
    float pullAtFullTorque = 0;  // N, all driven wheels
    for (const VehicleWheel& w : wheels)
        if (w.motor && w.collider)
            pullAtFullTorque += motorTorqueLimit() / std::max(0.05f, w.collider->radius);
    const float metresPerSecond = std::abs(_speed) / kMsToKmh;
    const float powerPull = enginePower * 1000.0f * _engineFactor / std::max(0.1f, metresPerSecond);
    const float byPower = pullAtFullTorque > 0 ? std::min(1.0f, powerPull / pullAtFullTorque) : 0;
    const float fade = std::clamp((limit - std::abs(_speed)) / kTopSpeedFadeKmh, 0.0f, 1.0f);
    return throttle * byPower * fade;
}

float VehicleController::ResistingForce(float throttle) const {
    // Rolling resistance always; off the throttle a running engine in gear slows the vehicle too.
    const Rigidbody* body = _body.Get();
    const float mass = body ? body->mass : 0;
    const float offThrottle = std::clamp(1.0f - std::abs(throttle) / kEngineBrakeThrottle, 0.0f, 1.0f);
    const float engine = engineRunning ? engineBrakeDecel * offThrottle : 0;
    return mass * (rollingResistance * kGravity + engine);
}

float VehicleController::steerAngleNow() const {
    const float metresPerSecond = std::abs(_speed) / kMsToKmh;
    if (_wheelbase <= 0 || metresPerSecond < 0.1f) return steerAngleLimit();
    const float cornering =
        std::atan(_wheelbase * steerGrip * _steerFactor / (metresPerSecond * metresPerSecond));
    return std::min(steerAngleLimit(), glm::degrees(cornering));
}

float VehicleController::MeasureWheelbase() const {
    float steered = 0, fixed = 0;
    int steeredCount = 0, fixedCount = 0;
    for (const VehicleWheel& w : wheels) {
        if (!w.collider) continue;
        const float z = transform()->InverseTransformPoint(w.collider->transform()->position()).z;
        (w.steer ? steered : fixed) += z;
        ++(w.steer ? steeredCount : fixedCount);
    }
    if (steeredCount == 0 || fixedCount == 0) return 0;
    return std::abs(steered / float(steeredCount) - fixed / float(fixedCount));
}

float VehicleController::OverspeedBrakeTorque(float limit) const {
    // Downhill a running engine in gear holds the vehicle near its top speed, harder the further
    // it runs over, so gravity alone never takes it past what it can steer and stop.
    if (!engineRunning) return 0;
    const float over = std::abs(_speed) - limit;
    return over > 0 ? brakeTorqueLimit() * std::min(1.0f, over / kEngineBrakeBandKmh) : 0;
}

void VehicleController::FixedUpdate() {
    if (Rigidbody* body = _body.Get()) _speed = glm::dot(body->velocity(), transform()->forward()) * kMsToKmh;
    if (_wheelbase < 0) _wheelbase = MeasureWheelbase();
    if (_stoppedByWindow) StandAfterWindow();
    const DriveInput input = FreshInput();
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
