#pragma once
// The controller of a drivable vehicle: engine, gears, steering modes, tow mode and the driving
// itself. Throttle, brake and steering come from the input axes ("Vertical", "Horizontal", the
// key of the "brake" action) while control is enabled, and turn into motor torque, brake torque
// and steer angles on the vehicle's wheel colliders. A stopped engine gives no drive. When a
// window has stopped the game, the vehicle stands once it goes on, and a pedal held across the
// window drives only after it has been let go.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace farm {

class WheelCollider;
class Rigidbody;
class SceneObject;

struct VehicleWheel {
    Ref<WheelCollider> collider;
    Ref<Transform> model;  // follows the wheel's pose, optional
    bool steer = false;
    bool motor = true;
    static void Describe(Fields<VehicleWheel>& f);
};

class VehicleController : public Component {
public:
    static constexpr std::string_view kTypeName = "VehicleController";

    // ---- editor values ----
    std::vector<VehicleWheel> wheels;
    bool controlEnabled = false;
    bool engineRunning = true;
    float engineStartSeconds = 1.0f;  // game time from the key turn to a running engine
    float maxMotorTorque = 1800;      // N m per driven wheel at full throttle, pulling away
    float enginePower = 40;           // kW: above the speed where the torque gives this, the pull falls
    float maxBrakeTorque = 4000;      // N m per wheel
    float maxSteerAngle = 32;         // degrees, at walking pace
    float steerGrip = 6.5f;           // m/s² of cornering the steering allows at speed (less lock)
    float maxSpeed = 45;              // km/h forward
    float maxReverseSpeed = 15;       // km/h
    float rollingResistance = 0.02f;  // of the weight, always
    float engineBrakeDecel = 1.2f;    // m/s² the engine in gear gives off the throttle
    int gearCount = 5;
    bool useSteeringWheel = false;
    bool useTiltSteering = false;
    bool towMode = false;
    bool coupled = false;
    Ref<SceneObject> dashboardCanvas;
    static void Describe(Fields<VehicleController>& f);

    // ---- gears ----
    int currentGear = 1;
    bool automaticGear = true;
    bool changingGear = false;
    bool reverse = false;

    // ---- engine ----
    bool IsEngineRunning() const { return engineRunning; }
    bool isEngineStarting() const { return _starting; }
    /// A running engine stops; a stopped one starts after engineStartSeconds, unless it is
    /// already starting.
    void StartStopEngine();

    /// Forward speed in km/h (negative backwards).
    float speed() const { return _speed; }
    /// 0..1: how far the last physics step opened the throttle of a running engine in drive (its load).
    float engineLoad() const { return _load; }
    /// 0..1 of the full brake the last physics step applied by the pedal (not parking).
    float brakePedal() const { return _brakePedal; }
    void SetControl(bool enabled) { controlEnabled = enabled; }

    /// Touch controls and scripted runs drive through these instead of the axes; NAN clears.
    void SetInputOverride(float throttle, float steer, bool brake);
    void ClearInputOverride() { _override = false; }

    // ---- upgrades ----
    /// What one bought level above 1 adds to the editor values; the levels run from 1 to 11, so a
    /// fully upgraded vehicle has at most 1.6 x the engine torque, 1.8 x the brake torque and
    /// 1.3 x the steer angle (it turns quicker) of a new one.
    static constexpr float kEngineTorquePerLevel = 0.06f;
    static constexpr float kBrakeTorquePerLevel = 0.08f;
    static constexpr float kSteerAnglePerLevel = 0.03f;
    static constexpr int kLastUpgradeLevel = 11;
    /// The player's bought levels; level 1 leaves the editor values as they are.
    void SetUpgradeLevels(int engine, int brake, int steer);
    float motorTorqueLimit() const { return maxMotorTorque * _engineFactor; }
    float brakeTorqueLimit() const { return maxBrakeTorque * _brakeFactor; }
    float steerAngleLimit() const { return maxSteerAngle * _steerFactor; }
    /// The lock full steering gives at the present speed: all of steerAngleLimit() slowly, less
    /// as the speed rises, so a full turn corners at about steerGrip instead of sliding wide.
    float steerAngleNow() const;

    /// The tow dashboard button toggles tow mode; switching it off raises TowDecouple.
    void ToggleTowMode();
    Event<> TowDecouple;

    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    struct DriveInput {
        float throttle = 0;
        float steer = 0;
        bool brake = false;
    };
    DriveInput ReadInput() const;
    DriveInput FreshInput();
    /// At rest, and deaf to the pedal until it is let go, once a window that stopped the game closes.
    void StandAfterWindow();
    void ApplyToWheels(const DriveInput& input);
    void ShiftAutomatic(const DriveInput& input);
    /// 0..1 of the full motor torque the throttle gives at the present speed.
    float DriveShare(float throttle, float limit) const;
    /// Newtons holding the vehicle back: rolling, and the engine off the throttle.
    float ResistingForce(float throttle) const;
    float MeasureWheelbase() const;
    float OverspeedBrakeTorque(float limit) const;
    void PoseWheelModels();
    Routine EngineStart();

    Ref<Rigidbody> _body;
    float _speed = 0;
    float _load = 0, _brakePedal = 0;
    float _wheelbase = -1;  // metres between the axles, found on the first step
    float _engineFactor = 1, _brakeFactor = 1, _steerFactor = 1;
    bool _starting = false;
    bool _override = false;
    bool _stoppedByWindow = false;
    bool _throttleHeldOver = false;
    DriveInput _overrideInput;
};

}  // namespace farm
