#pragma once
// A traffic car or a walker: it follows a graph of Waypoints, turning towards its node and moving
// forward at its speed, and picks a random next node on arrival. It stops for traffic cars ahead
// (non-trigger colliders tagged "TrafficCar"), for the player's vehicle, trailer and towed car,
// at action nodes and at red lights, and is back at its cruising speed 2 s after the way is clear.
// Hit by the player's rig it stands a moment (a knock, OnKnocked); nobody is ever hurt.
//
// The pauses are countdowns kept in the agent rather than timed routines, so a car that stops
// and goes allocates nothing. Two pauses hold until they end whatever the road ahead says: an
// action (3 to 11 s) and a red light (until it turns green); the way clearing cannot cut them
// short.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/physics/RaycastHit.h"
#include "traffic/KnockBy.h"
#include "traffic/SideStep.h"

namespace farm {

class Animator;
class Collider;
class Rigidbody;
class SceneObject;
class Waypoint;

class CarAI : public Component {
public:
    static constexpr std::string_view kTypeName = "CarAI";
    static constexpr float kArrivalDistance = 3;
    static constexpr float kForwardRay = 10;
    static constexpr float kSideRay = 1.7f;
    static constexpr float kResumeDelay = 2;
    static constexpr float kAfterActionSpeed = 2;
    static constexpr float kColliderOffFor = 1;
    static constexpr int kMaxHits = 8;
    static constexpr float kBumpHold = 2;  // seconds it stands once the player's vehicle touched it
    /// Slower than this (m/s), against the car or of the rig itself, a touch is no knock: a
    /// vehicle resting against it, creeping up, or standing still as the car runs into it.
    static constexpr float kKnockSpeed = 1.5f;
    /// Its rays look every this many frames: a car goes half a metre meanwhile.
    static constexpr uint32_t kLookEvery = 4;
    static constexpr size_t kNodeRoom = 8;  // next nodes a node may have without the agent allocating
    /// Nearer the player's vehicle than this it moves every frame; farther, in the camera's view,
    /// every kSeenEvery-th frame, and out of it every kUnseenEvery-th, by the time gone since.
    static constexpr float kNearDistance = 40;
    static constexpr uint32_t kSeenEvery = 2;
    static constexpr uint32_t kUnseenEvery = 8;
    /// A walker steps off its path for the player's vehicle moving faster than kRigMoving (m/s)
    /// in its trigger, its rays, or coming at it from nearer than kNoticeDistance (or
    /// kNoticeSeconds away), hurrying out at twice its pace; it goes back
    /// once no part of the rig is within kPathClear of the spot it left and the vehicle is not
    /// coming at that spot.
    static constexpr float kNoticeDistance = 7;
    static constexpr float kNoticeSeconds = 2.5f;  // a fast vehicle is noticed this long away
    static constexpr float kRigMoving = 1;
    static constexpr float kPathClear = 1.8f;

    std::string Action = "idle";
    std::string Walk = "walk";
    std::string Run = "run";
    float speed = 0.04f;  // m/s
    float citySpeed = 0;
    float highWaySpeed = 0;
    float damping = 6;
    Ref<SceneObject> ragdoll;
    bool inCity = true;
    std::vector<Ref<Waypoint>> possibleNodes;
    Ref<Waypoint> curNode;
    Ref<Waypoint> preNode;
    bool doesActions = false;
    bool dontBackTrack = false;
    bool doesAnimations = true;
    bool dontDestroy = false;
    /// The network it starts on (a Waypoint's `graph`); empty: any node.
    std::string graph;
    /// Layers its obstacle rays see (the player's vehicles, trailers and the traffic).
    int obstacleLayers = -1;
    /// Held up this long (by a car, a parked vehicle, the player; not by a light or an action),
    /// it gives up once the camera does not see it and raises OnDestroyEvent, and the spawner
    /// takes it back. 0: never.
    float stuckSeconds = 0;
    /// Length of the ray ahead that finds what it stops for (a walker looks less far).
    float lookAhead = kForwardRay;
    /// Its animator's bool parameter set while it moves (a walker's legs); empty: none.
    std::string walkParameter;

    static void Describe(Fields<CarAI>& f);

    // Raised with the agent; the spawner listens. (OnDestroy is the component's own moment.)
    Event<CarAI*> OnDestroyEvent;
    Event<CarAI*> OnDetached;
    Event<CarAI*> OnAttached;
    /// A traffic car (its body tagged "TrafficCar", not a walker) hit by the player's rig; once a
    /// crash, however many of the rig's colliders touch and bounce.
    Event<CarAI*, KnockBy> OnKnocked;

    /// Starts a freshly placed agent from its nearest node.
    void Init();
    void UpdateSpeeds(bool inCityNow);
    Waypoint* FindStartNode() const;
    Waypoint* FindNewNode();

    float defSpeed() const { return _defSpeed; }
    bool waitForMove() const { return _resumeIn > 0; }
    bool playerClose() const { return playerCloseToCar; }
    /// Stopped for the player's vehicle or trailer (in its trigger or seen by its rays), or a
    /// walker off its path for it.
    bool waitingForPlayer() const {
        return playerCloseToCar || (_forPlayer && speed == 0) || _sideStep.active();
    }
    /// Stopped at a red light or for an action.
    bool holding() const;
    /// A car (its body tagged "TrafficCar"), not a walker.
    bool IsCar() const;
    /// A walker off its path (or on its way there or back) for the player's vehicle.
    const SideStep& sideStep() const { return _sideStep; }
    CarAI* lastTrafficCar() const { return trafficCar.Get(); }
    /// Its number among the spawner's agents, the same every run: which of two gives way, and
    /// on which frame its rays look.
    void SetSerial(int serial) { _serial = serial; }

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;

private:
    bool Look();
    bool FindObstacle(std::span<const RaycastHit> hits, bool start);
    bool GivesWay(const CarAI& other) const;
    bool Holding(float dt);
    void TickCollider(float dt);
    void DoAction();
    void Arrive(Waypoint& node);
    void Turn(float dt);
    void WatchForStuck(bool obstacle, float dt);
    void Animate();
    bool MovesThisFrame();
    bool StepAside(float dt);
    bool RigComing(Vector3& vehicle) const;
    bool PathClear();
    uint32_t MoveEvery() const;

    float _defSpeed = 0;
    float _sinceMoved = 0;    // game time since it last moved
    uint32_t _moveEvery = 1;  // frames between its moves, as far as it is from the player
    float _resumeIn = 0;      // > 0 while the resume is pending
    float _actionLeft = 0;    // > 0 while an action pause runs
    Ref<Waypoint> _redLight;  // the stop line it waits at
    float _colliderOffLeft = 0;
    float _stuckFor = 0;
    float _bumpedLeft = 0;      // > 0 while it stands after the player's vehicle touched it
    float _knockedLeft = 0;     // > 0 while a touch belongs to the last knock
    bool _forPlayer = false;    // the last rays met the player's vehicle or trailer
    bool _sawObstacle = false;  // what the last rays found
    int _serial = 0;
    Ref<CarAI> trafficCar;
    bool playerCloseToCar = false;
    int _playerColliders = 0;  // vehicle and trailer colliders inside its trigger
    Ref<Collider> carCollider;
    Ref<Animator> _animator;
    Ref<Rigidbody> _body;  // its own, which its rays pass by
    bool _walking = false;
    std::array<RaycastHit, kMaxHits> _hits{};
    std::array<Collider*, kMaxHits> _near{};
    SideStep _sideStep;
};

}  // namespace farm
