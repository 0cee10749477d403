#pragma once
// A cow of the farm: it stands or walks at random, and walks a loop of waypoints over the
// navigation mesh, turning smoothly and falling under its own gravity when off the ground.
// The path and its corners are kept between frames, so walking does not allocate.

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/nav/NavMeshPath.h"

namespace farm {

class Animator;
class CharacterController;
class Collider;
class Transform;

class Cow : public Component {
public:
    static constexpr std::string_view kTypeName = "Cow";
    enum class State { Idle = 0, Walk = 1 };

    static constexpr int kMinThinkFrames = 100;
    static constexpr int kMaxThinkFrames = 500;  // exclusive
    static constexpr float kGravity = -90.0f;    // m/s², scaled by GravityMult
    static constexpr float kTurnRate = 3.0f;     // per second, of the rotation blend
    static constexpr float kCornerPull = 5.0f;   // per second, of the path point blend
    static constexpr int kPathCorners = 2;       // its own place and the corner it walks to

    float GravityMult = 1;
    float Slip = 10;  // how fast the walking direction follows the path
    float Speed = 3;  // m/s
    float DistanceToGround = 0.1f;
    Ref<Transform> Myself;  // the visual whose animator plays the walk; the cow itself when unset
    std::vector<Ref<Transform>> wayPoints;
    float stoppingDistance = 1.5f;
    static void Describe(Fields<Cow>& f);

    float fallvelocity = 0;
    Vector3 moveDirection{0, 0, 0};
    Vector3 direction{0, 0, 0};
    Vector3 point{0, 0, 0};
    Vector3 targetPosition{0, 0, 0};
    int timethink = 0;
    State state = State::Idle;
    bool isGrounded = false;
    int nextWayPoint = 0;
    float remainingDistance = 0;
    NavMeshPath nmp;

    /// Makes the cow's choices repeatable (each cow starts from its own seed otherwise).
    void Seed(uint32_t seed) { _random.seed(seed); }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Think();
    bool GroundCheck();
    void Walk(float dt);
    void Patrol(float dt);

    Ref<Transform> _parent;
    Ref<CharacterController> characterController;
    Ref<Collider> _collider;  // the one the ground check measures from
    Ref<Animator> _animator;
    std::minstd_rand _random;
};

/// A waypoint of the cows' loops; it drops onto the ground when the scene starts.
class CowWaypoint : public Component {
public:
    static constexpr std::string_view kTypeName = "CowWaypoint";
    static constexpr float kDropDistance = 1000.0f;
    static void Describe(Fields<CowWaypoint>&) {}

    void Start() override;
};

}  // namespace farm
