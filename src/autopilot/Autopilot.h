#pragma once
// A driver without hands of flesh: given a job (drive to a point, cover a field, back up to a
// point behind), it plans a path, follows it with the PathTracker and works the vehicle's
// controls through InputHands. When it pushes without getting anywhere it backs off and tries
// again, round the obstacle; after too many tries it gives up.
//
// It reads the scene (where the vehicle is, the navigation mesh) and never writes it. Call
// BeforeFrame between two engine frames, as a person's input arrives between frames.
//
// A trip off the mesh it has needs a new one: it holds the vehicle while that builds in the
// background and plans kMeshFrames frames after asking, waiting then if the build is not done,
// so what it drives never depends on how fast the build was.

#include <vector>

#include "autopilot/CoveragePlan.h"
#include "autopilot/DrivePath.h"
#include "autopilot/DrivingNavMesh.h"
#include "autopilot/InputHands.h"
#include "autopilot/PathTracker.h"
#include "autopilot/RoutePlanner.h"
#include "autopilot/StuckMonitor.h"
#include "autopilot/VehicleState.h"
#include "platform/core/Ref.h"
#include "platform/vehicle/VehicleController.h"

namespace farm {
class InputSystem;
}

namespace farm::autopilot {

enum class AutopilotState { Idle, Driving, Recovering, Arrived, Failed };

struct AutopilotSettings {
    SpeedProfile speeds;
    TrackerSettings tracking;
    float turnMargin = 1.35f;      // planned turns are this much wider than full lock
    float reverseSpeed = 1.5f;     // m/s when backing up to a point
    float recoverSeconds = 2.0f;   // backing off an obstacle, at most
    float recoverDistance = 3.5f;  // metres backing off, at most
    int maxRecoveries = 6;
    /// Plan over a mesh of its own, built from what stands in the scene (else the scene's mesh,
    /// if it has one, or straight lines).
    bool ownNavMesh = true;
};

class Autopilot {
public:
    /// Frames between starting a mesh and planning on it.
    static constexpr int kMeshFrames = 3;

    explicit Autopilot(InputSystem& input, AutopilotSettings settings = {});

    void SetVehicle(VehicleController* vehicle);
    VehicleController* vehicle() const { return _vehicle.Get(); }

    /// Drive until the rear axle is within `tolerance` of `goal`'s ground point.
    bool DriveTo(const Vector3& goal, float tolerance = 1.0f);
    /// The same, in a straight line past no mesh: for running into what the vehicle is to touch
    /// (a load for the bucket), which a mesh holds as an obstacle to drive round.
    bool DriveStraightTo(const Vector3& goal, float tolerance = 1.0f);
    /// Drive over `area` in passes `workWidth` apart (less the overlap), for a tool whose front is
    /// `toolAhead` metres ahead of the rear axle (a harvester's header): each pass starts and ends
    /// far enough out for the tool to cover the field's ends.
    bool Cover(const CoverageArea& area, float workWidth, float toolAhead = 0);
    /// Back up until the point `pointZ` metres ahead of the vehicle's origin (negative: behind,
    /// a hitch) is at `target`, the vehicle heading along `finalHeading`.
    bool BackTo(const Vector3& target, Vector2 finalHeading, float pointZ);
    /// Brake and stand.
    void Hold();

    /// Reads the vehicle, drives, and feeds this frame's input. `dt` is the frame's game time.
    void BeforeFrame(float dt);

    AutopilotState state() const { return _state; }
    int recoveries() const { return _recoveries; }
    const DrivePath& path() const { return _path; }
    const VehicleState& seen() const { return _seen; }
    InputHands& hands() { return _hands; }
    /// The tightest turn that plans allow for the present vehicle.
    float planTurnRadius() const { return _seen.TurningRadius() * _settings.turnMargin; }

private:
    enum class Job { None, Drive, Cover, Back };
    bool See();
    bool StartDrive(const Vector3& goal, float tolerance);
    /// `keepCourse`: a replan on the way, which follows the old route while a mesh builds.
    bool PlanJob(bool keepCourse = false);
    CoverageSettings CoverSettings() const;
    /// The point a planned job must reach over the mesh, if it uses one.
    bool MeshGoal(Vector2& goal) const;
    /// Whether the mesh the job needs is still on its way (starting it when missing).
    bool AwaitMesh();
    void PlanPath();
    void PlanOnNewMesh();
    NavMeshData* MeshFor(Vector2 goal) const;
    float RecoverySide(float side) const;
    /// Off the route here: whether it was off the route here before (remembering this place).
    bool Circling();
    void StartRecovery();
    void Recover(float dt);

    InputHands _hands;
    AutopilotSettings _settings;
    Ref<VehicleController> _vehicle;
    VehicleState _seen;
    AutopilotState _state = AutopilotState::Idle;

    Job _job = Job::None;
    Vector3 _goal{0, 0, 0};
    float _tolerance = 1;
    bool _straight = false;
    CoverageArea _area;
    float _workWidth = 4;
    float _toolAhead = 0;
    Vector2 _finalHeading{0, 1};
    float _pointZ = 0;

    DrivePath _path;
    PathTracker _tracker;
    RoutePlanner _routes;
    DrivingNavMesh _mesh;
    int _meshFrames = 0;  // frames until the mesh under way is taken
    bool _onOldCourse = false;
    bool _routeOnMesh = false;
    StuckMonitor _stuck;
    std::vector<Vector3> _detours;
    int _recoveries = 0;
    std::vector<Vector2> _offRoute;  // where it last left its routes, since the trip or the last recovery
    float _sinceReplan = 0;
    float _recoverTime = 0;
    Vector2 _recoverFrom{0, 0};
    float _recoverSteer = 0;
};

}  // namespace farm::autopilot
