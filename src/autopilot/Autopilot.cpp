/*
 * Turns a job into a path and the path into control input, one call per frame. Starting a job
 * stores its parameters and goes through PlanJob, which either plans at once or starts a mesh and
 * leaves a countdown running. BeforeFrame then reads the vehicle, advances that countdown and acts
 * on the state: it follows the path, backs off an obstacle, or holds. The path, the tracker and
 * the stuck monitor are renewed together in PlanPath, so a new route has to go through there.
 * Recoveries are counted per job and end it in Failed when they run out.
 */
#include "autopilot/Autopilot.h"

#include <algorithm>

#include "autopilot/PathShapes.h"
#include "autopilot/TrafficYield.h"
#include "platform/vehicle/VehicleController.h"

namespace farm::autopilot {
namespace {
constexpr float kStopped = 0.3f;        // m/s
// Also the slack at the path's end: with a tolerance of 1 m, a route that ends 4 m from the goal
// counts as arrived, while one that ends 7 m away is planned again.
constexpr float kLostMetres = 5.0f;     // off the path by this much, it plans again
constexpr float kReplanSeconds = 2.0f;  // but not more often than this
// Off the route again where it was off the route before, elsewhere in between: it is going round in
// circles. It backs off and looks again, as when stuck.
constexpr float kSamePlace = 3.0f;  // metres
constexpr size_t kOffRoutePlaces = 8;
}  // namespace

Autopilot::Autopilot(InputSystem& input, AutopilotSettings settings)
    : _hands(input), _settings(settings), _tracker(settings.tracking) {
    _detours.reserve(4);
    _offRoute.reserve(kOffRoutePlaces);
}

// Setting the same vehicle again keeps its job running; another one, or null, drops the job. A
// mesh countdown goes on, but PlanOnNewMesh plans nothing without a job.
void Autopilot::SetVehicle(VehicleController* vehicle) {
    if (_vehicle == vehicle) return;
    _vehicle = vehicle;
    _state = AutopilotState::Idle;
    _job = Job::None;
}

bool Autopilot::See() {
    const VehicleController* vehicle = _vehicle.Get();
    return vehicle && ReadVehicle(*vehicle, _seen);
}

bool Autopilot::DriveTo(const Vector3& goal, float tolerance) {
    _straight = false;
    return StartDrive(goal, tolerance);
}

bool Autopilot::DriveStraightTo(const Vector3& goal, float tolerance) {
    _straight = true;
    return StartDrive(goal, tolerance);
}

// Detours and off-route places belong to a single trip, so they are cleared before planning. The
// tolerance has a floor of 0.2 m, so a zero or negative one can still be met.
bool Autopilot::StartDrive(const Vector3& goal, float tolerance) {
    _job = Job::Drive;
    _goal = goal;
    _tolerance = std::max(tolerance, 0.2f);
    _detours.clear();
    _recoveries = 0;
    _offRoute.clear();
    return PlanJob();
}

bool Autopilot::Cover(const CoverageArea& area, float workWidth, float toolAhead) {
    _job = Job::Cover;
    _area = area;
    _workWidth = workWidth;
    _toolAhead = std::max(0.0f, toolAhead);
    _recoveries = 0;
    return PlanJob();
}

bool Autopilot::BackTo(const Vector3& target, Vector2 finalHeading, float pointZ) {
    _job = Job::Back;
    _goal = target;
    _finalHeading = Normalized(finalHeading);
    _pointZ = pointZ;
    _recoveries = 0;
    return PlanJob();
}

void Autopilot::Hold() {
    _job = Job::None;
    _state = AutopilotState::Idle;
}

CoverageSettings Autopilot::CoverSettings() const {
    CoverageSettings coverage;
    coverage.workWidth = _workWidth;
    // Narrow tools share less: a 1 m tool overlaps by 0.25 m at most, which leaves 0.75 m of new
    // ground per pass.
    coverage.overlap = std::min(coverage.overlap, _workWidth * 0.25f);
    coverage.turnRadius = planTurnRadius();
    // The path is that of the rear axle. With a tool 4 m ahead the run-out is at least 5 m, so a
    // pass starts with the tool still 1 m short of the field.
    coverage.runOut = std::max(coverage.runOut, _toolAhead + 1.0f);
    return coverage;
}

// False means the job can be planned without waiting for a mesh. For coverage the 1 m limit must
// match the one in PlanPath, which leaves out the approach at that distance.
bool Autopilot::MeshGoal(Vector2& goal) const {
    if (!_settings.ownNavMesh) return false;
    switch (_job) {
        case Job::Drive:
            goal = Flat(_goal);
            return !_straight;
        case Job::Cover: {
            Vector2 heading;
            CoverageEntry(_area, CoverSettings(), _seen.rearAxle, goal, heading);
            return glm::distance(goal, _seen.rearAxle) > 1.0f;
        }
        case Job::Back:
        case Job::None:
            return false;
    }
    return false;
}

// Returns true while a countdown runs, even one begun by an earlier call, so a plan asked for
// meanwhile waits for the same frame.
bool Autopilot::AwaitMesh() {
    Vector2 goal;
    if (!MeshGoal(goal)) return false;
    if (!_mesh.Covers(_seen.rearAxle, goal, _seen.halfWidth)) {
        const VehicleController* vehicle = _vehicle.Get();
        _mesh.Start(_seen.rearAxle, goal, _seen.halfWidth, vehicle ? vehicle->sceneObject() : nullptr);
        _meshFrames = kMeshFrames;
    }
    return _meshFrames > 0;
}

NavMeshData* Autopilot::MeshFor(Vector2 goal) const {
    return _settings.ownNavMesh && _mesh.Covers(_seen.rearAxle, goal, _seen.halfWidth) ? _mesh.data()
                                                                                       : nullptr;
}

// True means the job was taken up, not that a route exists: while a mesh builds, the state is
// Driving with the path empty or still the old one.
bool Autopilot::PlanJob(bool keepCourse) {
    if (!See()) {
        _state = AutopilotState::Failed;
        return false;
    }
    if (_job == Job::None) {
        _state = AutopilotState::Idle;
        return false;
    }
    if (AwaitMesh()) {
        // On the way already: the old route is followed until the new one comes.
        _onOldCourse = keepCourse && _state == AutopilotState::Driving && !_path.empty();
        if (!_onOldCourse) _path.Clear(false);
        _sinceReplan = 0;
        _state = AutopilotState::Driving;
        return true;
    }
    PlanPath();
    return true;
}

// Replaces the path for the current job from where the vehicle was last seen. The path must be
// finished with its speeds before the tracker starts on it. It leaves the state at Driving, so
// callers that want another state set it afterwards.
void Autopilot::PlanPath() {
    const Vector3 from = Lift(_seen.rearAxle, _seen.position.y);
    SpeedProfile speeds = _settings.speeds;
    switch (_job) {
        case Job::Drive:
            _path.Clear(false);
            if (_straight) {
                _routes.PlanStraight(from, _seen.heading, _detours, _goal, planTurnRadius(), _path);
                _routeOnMesh = false;
            } else {
                _routeOnMesh = _routes.Plan(from, _seen.heading, _detours, _goal, planTurnRadius(),
                                            _seen.halfWidth, MeshFor(Flat(_goal)), _path);
            }
            break;
        case Job::Cover: {
            _path.Clear(false);
            const CoverageSettings coverage = CoverSettings();
            Vector2 entry, entryHeading;
            CoverageEntry(_area, coverage, _seen.rearAxle, entry, entryHeading);
            // Already at the entry, the path stays empty and PlanCoverage begins it there itself.
            if (glm::distance(entry, _seen.rearAxle) > 1.0f)
                _routes.Plan(from, _seen.heading, {}, Lift(entry, _seen.position.y), coverage.turnRadius,
                             _seen.halfWidth, MeshFor(entry), _path);
            PlanCoverage(_area, coverage, _seen.rearAxle, _path);
            break;
        }
        case Job::Back: {
            _path.Clear(true);
            // Converts the target of the point into one for the rear axle. With a hitch at -3 and
            // the axle at -1.5, the axle must stop 1.5 m beyond the target along the final
            // heading.
            const Vector2 axleTarget = Flat(_goal) - _finalHeading * (_pointZ - _seen.rearAxleZ);
            // Both headings are negated because the curve is laid in the direction of travel,
            // which is backwards.
            AddCurve(_path, _seen.rearAxle, -_seen.heading, axleTarget, -_finalHeading);
            speeds.cruise = _settings.reverseSpeed;
            // Keeps the lowest speed from exceeding the reversing cruise speed.
            speeds.minSpeed = std::min(speeds.minSpeed, _settings.reverseSpeed);
            break;
        }
        case Job::None:
            break;
    }
    _path.Finish(speeds);
    _tracker.Start(_path);
    _stuck.Reset(_seen.rearAxle);
    _sinceReplan = 0;
    _onOldCourse = false;
    _state = AutopilotState::Driving;
}

void Autopilot::PlanOnNewMesh() {
    _mesh.Take();
    if (_job == Job::None) return;
    if (_state == AutopilotState::Driving) {
        PlanPath();
    } else if (_state == AutopilotState::Recovering) {
        PlanPath();
        // PlanPath has set Driving, but the backing off under way must finish first.
        _state = AutopilotState::Recovering;
        // The steering is the opposite of the side on a forward path, hence the two negations.
        // Where RecoverySide has no better answer, the steering comes out unchanged.
        _recoverSteer = -RecoverySide(-_recoverSteer);
    }
}

// Backing off turns the nose the way the new route leaves, when it leaves to a side.
float Autopilot::RecoverySide(float side) const {
    if (_job != Job::Drive || _path.length() <= 0) return side;
    const Vector2 aim = _path.PointAt(std::min(8.0f, _path.length()), 0);
    const float lateral = glm::dot(aim - _seen.rearAxle, RightOf(_seen.heading));
    // Within 0.5 m to either side the route counts as straight ahead, and the caller's side
    // stands.
    return std::abs(lateral) > 0.5f ? (lateral > 0 ? 1.0f : -1.0f) : side;
}

// Returns true without storing the place, as StartRecovery then clears the list. Otherwise the
// place is added, and the oldest of eight makes room.
bool Autopilot::Circling() {
    // The last place is left out: off the route twice there, it is only slow.
    for (size_t i = 0; i + 1 < _offRoute.size(); ++i)
        if (glm::distance(_offRoute[i], _seen.rearAxle) < kSamePlace) return true;
    if (_offRoute.size() == kOffRoutePlaces) _offRoute.erase(_offRoute.begin());
    _offRoute.push_back(_seen.rearAxle);
    return false;
}

void Autopilot::StartRecovery() {
    _offRoute.clear();
    // With the default of 6, the seventh attempt fails the job.
    if (++_recoveries > _settings.maxRecoveries) {
        _state = AutopilotState::Failed;
        return;
    }
    // Alternate sides, further out every second try, while no mesh shows the way round.
    float side = (_recoveries % 2 == 1) ? 1.0f : -1.0f;
    if (_job == Job::Drive && !_routeOnMesh) {
        // Tries 1 and 2 go 5 m to either side, tries 3 and 4 go 10 m. Each replaces the detour
        // before it.
        const float lateral = 5.0f * float((_recoveries + 1) / 2);
        const Vector2 blocked = _seen.Ahead(_seen.wheelbase + 2.0f);
        _detours.assign(1, Lift(blocked + RightOf(_seen.heading) * (side * lateral), _seen.position.y));
    }
    // What is in the way may be new (a car parked since the plan): look again. A new mesh's
    // route turns the steering when it comes.
    if (!_mesh.building()) _mesh.Forget();  // one under way is new enough
    const int tries = _recoveries;
    // Only a route planned at once can choose the side here; with a countdown running the path may
    // be empty, and PlanOnNewMesh corrects the steering later.
    if (_job == Job::Drive && PlanJob() && _meshFrames == 0) side = RecoverySide(side);
    _recoveries = tries;
    _state = AutopilotState::Recovering;
    _recoverTime = 0;
    _recoverFrom = _seen.rearAxle;
    _recoverSteer =
        _path.reverse() ? side : -side;  // backing with the wheels one way swings the nose the other
}

// Goes through three phases: back off until the time or the distance is reached, brake until
// nearly standing, then plan again. PlanJob ends the recovery by changing the state.
void Autopilot::Recover(float dt) {
    _recoverTime += dt;
    const bool backedOff = _recoverTime >= _settings.recoverSeconds ||
                           glm::distance(_seen.rearAxle, _recoverFrom) >= _settings.recoverDistance;
    if (!backedOff) {
        _hands.Drive({_path.reverse() ? 1.0f : -1.0f, _recoverSteer, false});
        return;
    }
    if (std::abs(_seen.speed) > kStopped) {
        _hands.Drive(DriveCommand::Hold());
        return;
    }
    const int tries = _recoveries;
    PlanJob();
    _recoveries = tries;
    _hands.Drive(DriveCommand::Hold());
}

// Without a readable vehicle the controls are released, and the countdown and state stay as they
// are until it can be read again.
void Autopilot::BeforeFrame(float dt) {
    if (!See()) {
        _hands.Release();
        return;
    }
    // Comes before the switch, so a route planned on the new mesh is driven in this same frame.
    if (_meshFrames > 0 && --_meshFrames == 0) PlanOnNewMesh();
    switch (_state) {
        case AutopilotState::Idle:
        case AutopilotState::Arrived:
        case AutopilotState::Failed:
            _hands.Drive(DriveCommand::Hold());
            return;
        case AutopilotState::Recovering:
            Recover(dt);
            return;
        case AutopilotState::Driving:
            if (_meshFrames > 0 && !_onOldCourse) {
                _hands.Drive(DriveCommand::Hold());
                return;
            }
            break;
    }
    DriveCommand command = _tracker.Update(_path, _seen);
    const float toGoal = glm::distance(_seen.rearAxle, Flat(_goal));
    // The distance alone ends a drive, even with some path left. Other jobs end when the tracker
    // reaches the end of the path.
    const bool there = _job == Job::Drive && toGoal <= _tolerance;
    _sinceReplan += dt;
    // Far off the path, or at its end without being at the goal: plan again from here.
    const bool waiting = _meshFrames > 0;
    const bool offRoute = std::abs(_tracker.crossTrack()) > kLostMetres;
    const bool lost = !waiting && _job == Job::Drive && _sinceReplan > kReplanSeconds &&
                      (offRoute || (_tracker.arrived() && toGoal > _tolerance + kLostMetres));
    if (lost) {
        // Only leaving the route records a place; a path that ended short of the goal does not.
        if (offRoute && Circling()) {
            StartRecovery();
            _hands.Drive(DriveCommand::Hold());
            return;
        }
        const int tries = _recoveries;
        PlanJob(true);
        _recoveries = tries;
        // The earlier command was worked out on the replaced path. While a mesh is awaited the old
        // path still stands, and so does its command.
        if (_meshFrames == 0) command = _tracker.Update(_path, _seen);
    } else if (there || (!waiting && _tracker.arrived())) {
        _state = AutopilotState::Arrived;
        _hands.Drive(DriveCommand::Hold());
        return;
    }
    if (_meshFrames > 0 && _tracker.arrived()) command = DriveCommand::Hold();  // the old route's end
    // Held behind a car or a walker: waiting, not stuck.
    if (command.throttle > 0 && !_path.reverse() && TrafficAhead(_seen)) command = DriveCommand::Hold();
    // Judges the command after the holds above, so waiting is not taken for pushing. The absolute
    // value lets reversing count as well.
    if (_stuck.Update(_seen.rearAxle, std::abs(command.throttle), dt)) {
        StartRecovery();
        command = DriveCommand::Hold();
    }
    _hands.Drive(command);
}

}  // namespace farm::autopilot
