/*
 * Lets a cow alternate between standing and walking a round of waypoints, and drops waypoint
 * markers onto the ground. Each frame Update first settles the state and the ground contact, then
 * Walk turns the cow and blends its direction, and the character controller is moved once at the
 * end. Patrol runs after the direction is set, so a path it finds becomes the aim on the next
 * walking frame and steers the one after that.
 */
#include "dairy/Cow.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/Fields.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace farm {
namespace {

constexpr float kSamePlace = 0.00001f;

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

/// Normalised linear blend of two rotations, along the shorter way.
Quaternion Nlerp(const Quaternion& a, Quaternion b, float t) {
    // A quaternion and its negative are the same rotation; without the flip the blend could go the
    // long way round.
    if (glm::dot(a, b) < 0) b = -b;
    return glm::normalize(Quaternion(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                                     a.z + (b.z - a.z) * t));
}

Vector3 DirectionOrZero(const Vector3& from, const Vector3& to) {
    const Vector3 d = to - from;
    const float length = glm::length(d);
    return length > kSamePlace ? d / length : Vector3{0, 0, 0};
}

}  // namespace

void Cow::Describe(Fields<Cow>& f) {
    f("GravityMult", &Cow::GravityMult)("Slip", &Cow::Slip)("Speed", &Cow::Speed);
    f("DistanceToGround", &Cow::DistanceToGround)("Myself", &Cow::Myself)("wayPoints", &Cow::wayPoints);
    f("stoppingDistance", &Cow::stoppingDistance);
}

void Cow::Awake() {
    // Each cow its own sequence, so a herd does not stand and walk in step; taken from the name,
    // so a replay of the same scene draws the same choices.
    uint32_t seed = 2166136261u;
    // Unsigned multiplication wraps by definition, so names of any length are fine.
    for (const char ch : sceneObject()->name()) seed = (seed ^ uint8_t(ch)) * 16777619u;
    _random.seed(seed);
}

void Cow::Start() {
    _parent = transform()->root();
    if (!Myself) Myself = transform();
    _animator = Myself->sceneObject()->GetComponent<Animator>();
    characterController = GetComponent<CharacterController>();
    // Aiming at its own position keeps the cow from turning until Patrol has a path with two
    // corners.
    point = transform()->position();
    nmp.walkedAlong = true;  // it heads for the next corner: searched again, only the start moves
}

void Cow::Update() {
    const float dt = Time::deltaTime();
    Think();
    isGrounded = GroundCheck();
    Transform* self = transform();
    targetPosition.y = self->position().y;

    if (state == State::Walk) {
        Walk(dt);
    } else {
        if (Animator* a = _animator.Get()) a->SetBool("walk", false);
        // Walking therefore builds up from rest again, through the blend in Walk.
        moveDirection = {0, 0, 0};
    }

    // Replaces the vertical part that Walk blended in, so a sloping path does not lift or sink the
    // cow.
    moveDirection.y = fallvelocity;
    CharacterController* cc = characterController.Get();
    if (cc && cc->isActiveAndEnabled()) cc->Move(moveDirection * Speed * dt);
    if (!isGrounded) fallvelocity += GravityMult * kGravity * dt;
}

void Cow::Think() {
    // Counts frames, not seconds: after drawing 3, three frames pass and the fourth chooses again.
    if (timethink > 0) {
        --timethink;
        return;
    }
    // The distribution includes both ends, hence the -1 to leave the maximum out.
    timethink = std::uniform_int_distribution<int>(kMinThinkFrames, kMaxThinkFrames - 1)(_random);
    state = std::uniform_int_distribution<int>(0, 1)(_random) == 0 ? State::Idle : State::Walk;
}

bool Cow::GroundCheck() {
    if (!_collider) _collider = GetComponent<Collider>();  // none yet, or one added since
    const Collider* collider = _collider.Get();
    if (!collider) return false;
    if (const CharacterController* cc = characterController.Get(); cc && cc->isGrounded()) return true;
    RaycastHit hit;
    // The ray starts at the collider's centre, so DistanceToGround has to cover the way from there
    // to the feet.
    return Physics::Raycast(collider->bounds().center, -math::kUp, hit, DistanceToGround + 0.1f);
}

void Cow::Walk(float dt) {
    Transform* self = transform();
    // The cow turns about its upright axis only: the path's slope would tip it over.
    Vector3 flat = point - self->position();
    flat.y = 0;
    // Normalising a zero vector would put NaN into the rotation.
    if (glm::length(flat) > kSamePlace) {
        const Quaternion goal = math::LookRotation(glm::normalize(flat));
        self->SetRotation(Nlerp(self->rotation(), goal, Clamp01(dt * kTurnRate)));
    }
    if (Animator* a = _animator.Get()) a->SetBool("walk", true);
    direction = DirectionOrZero(self->position(), point);
    // With Slip 5 and a frame of 0.02 s the direction moves a tenth of the way to the new one; the
    // clamp stops a long frame from overshooting.
    moveDirection = glm::mix(moveDirection, direction, Clamp01(dt * Slip));
    Patrol(dt);
}

void Cow::Patrol(float dt) {
    const auto corners = nmp.corners();
    // A small blend factor leaves the aim close to the second corner, drawn slightly back to the
    // first. With fewer corners the old aim stays.
    if (corners.size() >= 2) point = glm::mix(corners[1], corners[0], Clamp01(dt * kCornerPull));
    if (wayPoints.empty()) return;
    // Must follow the empty test: with no waypoints the upper bound would be -1, below the lower
    // one, which std::clamp does not allow.
    nextWayPoint = std::clamp(nextWayPoint, 0, int(wayPoints.size()) - 1);
    Transform* target = wayPoints[size_t(nextWayPoint)].Get();
    if (!target) {
        // A missing marker is passed over, one per frame, and the old path stays until a later
        // call.
        nextWayPoint = (nextWayPoint + 1) % int(wayPoints.size());
        return;
    }
    const Vector3 here = transform()->position();
    const Vector3 goal = target->position();
    NavMesh::CalculatePath(here, goal, NavMesh::kAllAreas, nmp, kPathCorners);
    // Measured on the ground plane: the height between cow and marker does not count.
    remainingDistance = glm::distance(Vector2(here.x, here.z), Vector2(goal.x, goal.z));
    // The modulo closes the round: with three waypoints, index 2 is followed by 0.
    if (stoppingDistance >= remainingDistance) nextWayPoint = (nextWayPoint + 1) % int(wayPoints.size());
}

void CowWaypoint::Start() {
    Transform* self = transform();
    RaycastHit hit;
    // The ray follows the marker's own down axis, so a tilted marker lands off to the side; with
    // no hit it stays where it is.
    if (Physics::Raycast(self->position(), self->up() * -kDropDistance, hit, kDropDistance))
        self->SetPosition(hit.point);
}

}  // namespace farm
