#include "traffic/CarAI.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <random>

#include "platform/anim/Animator.h"
#include "platform/core/Fields.h"
#include "platform/core/RandomSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "traffic/BotController.h"
#include "traffic/Waypoint.h"

namespace farm {
namespace {

constexpr int kMinActionSeconds = 3;
constexpr int kMaxActionSeconds = 11;
constexpr int kDraws = 10;

// The player's vehicle, its trailer or the broken car on the tow truck's fork: a car running into
// the towed one would cost the player a knock of his allowance.
bool IsPlayersRig(const Collider& c) {
    const SceneObject* o = c.sceneObject();
    return o && (o->CompareTag("Player") || o->CompareTag("Trailer") || o->CompareTag("CarToEvacuate"));
}

// Which part of the player's rig a collision is with: a body that moves by its own physics (the
// walking character has none), tagged as the vehicle, its trailer or the car it tows.
std::optional<KnockBy> RigPart(const Collision& collision) {
    const Rigidbody* body = collision.rigidbody;
    const SceneObject* o = collision.sceneObject;
    if (!body || body->isKinematic || !o) return std::nullopt;
    if (o->CompareTag("Player")) return KnockBy::Vehicle;
    if (o->CompareTag("Trailer")) return KnockBy::Trailer;
    if (o->CompareTag("CarToEvacuate")) return KnockBy::TowedCar;
    return std::nullopt;
}

// The first box that is not a trigger, on the object or below it (searched without a list, since
// a spawn must not allocate).
BoxCollider* SolidBoxIn(SceneObject& o) {
    for (const auto& c : o.components())
        if (auto* box = dynamic_cast<BoxCollider*>(c.get()); box && !box->isTrigger) return box;
    for (const auto& child : o.children())
        if (BoxCollider* box = SolidBoxIn(*child)) return box;
    return nullptr;
}

}  // namespace

void CarAI::Describe(Fields<CarAI>& f) {
    f("Action", &CarAI::Action)("Walk", &CarAI::Walk)("Run", &CarAI::Run)("speed", &CarAI::speed);
    f("citySpeed", &CarAI::citySpeed)("highWaySpeed", &CarAI::highWaySpeed)("damping", &CarAI::damping);
    f("ragdoll", &CarAI::ragdoll)("inCity", &CarAI::inCity)("doesActions", &CarAI::doesActions);
    f("dontBackTrack", &CarAI::dontBackTrack)("doesAnimations", &CarAI::doesAnimations);
    f("dontDestroy", &CarAI::dontDestroy)("graph", &CarAI::graph)("obstacleLayers", &CarAI::obstacleLayers);
    f("stuckSeconds", &CarAI::stuckSeconds)("walkParameter", &CarAI::walkParameter);
    f("lookAhead", &CarAI::lookAhead);
}

void CarAI::Awake() {
    possibleNodes.reserve(kNodeRoom);
    _body = GetComponent<Rigidbody>();
}

void CarAI::Init() {
    Waypoint* start = FindStartNode();
    curNode = start;
    // It starts on the lane itself, facing on along it, rather than turning on the spot wherever
    // the spawn ray landed.
    if (start) {
        Transform* self = transform();
        self->SetPosition(start->transform()->position());
        for (const Ref<Waypoint>& next : start->possibleNodes)
            if (next) {
                Vector3 ahead = next->transform()->position() - start->transform()->position();
                ahead.y = 0;
                if (glm::length(ahead) > 0.01f) self->SetRotation(math::LookRotation(glm::normalize(ahead)));
                break;
            }
    }
    inCity = true;
    _defSpeed = speed = citySpeed;
    _resumeIn = 0;
    _actionLeft = 0;
    _redLight = {};
    _stuckFor = 0;
    _bumpedLeft = 0;
    _knockedLeft = 0;
    _sawObstacle = false;
    _sinceMoved = 0;
    _moveEvery = 1;
    _sideStep.Reset();
    // Off for a moment, so one placed overlapping another car or the player does not shove it.
    if (!carCollider) carCollider = SolidBoxIn(*sceneObject());
    if (Collider* c = carCollider.Get()) {
        c->SetEnabled(false);
        _colliderOffLeft = kColliderOffFor;
    }
    if (!_animator) _animator = sceneObject()->GetComponentInChildren<Animator>(true);
    _walking = false;
}

bool CarAI::holding() const {
    return _actionLeft > 0 || _redLight;
}

void CarAI::UpdateSpeeds(bool inCityNow) {
    inCity = inCityNow;
    _defSpeed = speed = inCityNow ? citySpeed : highWaySpeed;
}

Waypoint* CarAI::FindStartNode() const {
    const BotController* bots = BotController::Instance;
    if (!bots) return nullptr;
    const Vector3 here = transform()->position();
    Waypoint* best = nullptr;
    float bestDistance = 0;
    for (const Ref<Waypoint>& ref : bots->nodes) {
        Waypoint* node = ref.Get();
        // Nearest of its own network: by distance alone a car by the square would start on the
        // footpath.
        if (!node || (!graph.empty() && node->graph != graph)) continue;
        const float d = glm::distance(here, node->transform()->position());
        if (!best || d < bestDistance) {
            best = node;
            bestDistance = d;
        }
    }
    return best;
}

Waypoint* CarAI::FindNewNode() {
    Waypoint* reached = curNode.Get();
    // Into the agent's own list, whose room stays from one node to the next.
    if (reached)
        possibleNodes.assign(reached->possibleNodes.begin(), reached->possibleNodes.end());
    else
        possibleNodes.clear();
    if (possibleNodes.empty()) {
        sceneObject()->SetActive(false);
        return preNode.Get();
    }
    Waypoint* kept = nullptr;
    std::uniform_int_distribution<size_t> pick(0, possibleNodes.size() - 1);
    for (int i = 0; i < kDraws && !kept; ++i) {
        Waypoint* draw = possibleNodes[pick(RandomSource::Current())].Get();
        if (dontBackTrack && draw && draw == preNode.Get()) continue;
        kept = draw;
    }
    preNode = reached;
    return kept;
}

void CarAI::Update() {
    if (!MovesThisFrame()) return;
    const float dt = _sinceMoved;
    _sinceMoved = 0;
    TickCollider(dt);
    if (!IsCar() && StepAside(dt)) return;
    if (_resumeIn > 0) {
        _resumeIn -= dt;
        if (_resumeIn <= 0) {
            _resumeIn = 0;
            speed = _defSpeed;
        }
    }
    if (_bumpedLeft > 0) _bumpedLeft -= dt;
    if (_knockedLeft > 0) _knockedLeft -= dt;
    if (playerCloseToCar || _bumpedLeft > 0) {
        speed = 0;
        WatchForStuck(true, dt);
        Animate();
        return;
    }
    Transform* self = transform();
    const bool obstacle = Look();
    const bool held = Holding(dt);
    if (held) speed = 0;
    WatchForStuck(obstacle && !held, dt);
    if (!sceneObject()->activeSelf()) return;  // it gave up and was taken back
    if (!obstacle && !held && speed != _defSpeed && _resumeIn <= 0) _resumeIn = kResumeDelay;
    Waypoint* node = curNode.Get();
    if (!node) {
        sceneObject()->SetActive(false);
        return;
    }
    Turn(dt);
    if (glm::distance(self->position(), node->transform()->position()) > kArrivalDistance)
        self->SetPosition(self->position() + self->forward() * (speed * dt));
    else
        Arrive(*node);
    Animate();
}

// A walker gets off its path for the player's vehicle coming along it, and back on once it has
// passed; with no room beside the path it waits on it as a car does. A vehicle standing still
// is waited for: stepping round it would only meet it again.
bool CarAI::StepAside(float dt) {
    if (!_sideStep.active()) {
        Vector3 vehicle;
        if (!RigComing(vehicle) || !_sideStep.Begin(*transform(), vehicle, _body.Get())) return false;
        _resumeIn = 0;
    }
    const float pace = _sideStep.phase() == SideStep::Phase::Out ? 2 * citySpeed : citySpeed;
    const bool moving = _sideStep.Tick(*transform(), pace, damping, dt, PathClear());
    if (!_sideStep.active()) {  // back on its path: it turns to its node and goes on from here
        if (Waypoint* node = curNode.Get()) {
            Vector3 ahead = node->transform()->position() - transform()->position();
            ahead.y = 0;
            if (glm::length(ahead) > 0.01f)
                transform()->SetRotation(math::LookRotation(glm::normalize(ahead)));
        }
        _sawObstacle = false;
        speed = _defSpeed;
        return false;
    }
    speed = moving ? citySpeed : 0;
    WatchForStuck(!moving, dt);
    Animate();
    return true;
}

bool CarAI::RigComing(Vector3& vehicle) const {
    const BotController* bots = BotController::Instance;
    const Transform* player = bots ? bots->player.Get() : nullptr;
    if (!player) return false;
    vehicle = player->position();
    const bool inTheWay = playerCloseToCar || (_sawObstacle && _forPlayer);
    const Vector3 toMe = transform()->position() - vehicle;
    const float distance = glm::length(toMe);
    constexpr float kFarthestNoticed = 40;  // beyond, nobody minds it
    if (!inTheWay && distance > kFarthestNoticed) return false;
    const Rigidbody* body = player->sceneObject()->GetComponent<Rigidbody>();
    if (!body) return false;
    const Vector3 velocity = body->velocity();
    if (inTheWay) return glm::length(velocity) > kRigMoving;
    if (distance < 0.01f) return false;
    const float closing = glm::dot(velocity, toMe / distance);
    return closing > kRigMoving && (distance < kNoticeDistance || distance < closing * kNoticeSeconds);
}

// No part of the rig near the spot it left, and the vehicle not coming at it.
bool CarAI::PathClear() {
    const Vector3 spot = _sideStep.pathPoint();
    const int n = Physics::OverlapSphereNonAlloc(
        spot + math::kUp, kPathClear, _near, Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore);
    for (int i = 0; i < n; ++i)
        if (_near[size_t(i)] && IsPlayersRig(*_near[size_t(i)])) return false;
    const BotController* bots = BotController::Instance;
    const Transform* player = bots ? bots->player.Get() : nullptr;
    if (!player) return true;
    const Vector3 toSpot = spot - player->position();
    if (glm::length(toSpot) > kNoticeDistance || glm::length(toSpot) < 0.01f) return true;
    const Rigidbody* body = player->sceneObject()->GetComponent<Rigidbody>();
    return !body || glm::dot(body->velocity(), glm::normalize(toSpot)) <= kRigMoving;
}

// Far from the player an agent moves on fewer frames, each time by the time gone since its last
// move: out of the camera's view nobody sees it jump, and far off in view a step is a few pixels.
// The frames are the agent's own (by its number) and multiples of its rays' frames.
bool CarAI::MovesThisFrame() {
    _sinceMoved += Time::deltaTime();
    if ((Time::frameCount() + uint64_t(_serial)) % _moveEvery != 0) return false;
    _moveEvery = MoveEvery();
    return true;
}

uint32_t CarAI::MoveEvery() const {
    const BotController* bots = BotController::Instance;
    const Transform* player = bots ? bots->player.Get() : nullptr;
    if (!player) return 1;
    const Vector3 here = transform()->position();
    if (glm::distance(here, player->position()) < kNearDistance) return 1;
    if (!Camera::main()) return kSeenEvery;
    return bots->HiddenFromCamera(here) ? kUnseenEvery : kSeenEvery;
}

// The rays ahead and to the side, cast one frame in kLookEvery (each agent on a frame of its own);
// between, what they last found still holds.
bool CarAI::Look() {
    if ((Time::frameCount() + uint64_t(_serial)) % kLookEvery != 0) {
        if (_sawObstacle) speed = 0;
        return _sawObstacle;
    }
    Transform* self = transform();
    const Vector3 position = self->position();
    const uint32_t mask = uint32_t(obstacleLayers);
    _forPlayer = false;
    // Its own body is passed by, and triggers are not looked at: they stop nobody.
    constexpr auto kSolid = QueryTriggerInteraction::Ignore;
    Rigidbody* own = _body.Get();
    int n =
        Physics::RaycastNonAlloc(position + math::kUp, self->forward(), _hits, lookAhead, mask, kSolid, own);
    bool obstacle = FindObstacle(std::span<const RaycastHit>(_hits.data(), size_t(n)), false);
    n = Physics::RaycastNonAlloc(position + Vector3(0, 1, 1), self->right(), _hits, kSideRay, mask, kSolid,
                                 own);
    obstacle = FindObstacle(std::span<const RaycastHit>(_hits.data(), size_t(n)), obstacle);
    _sawObstacle = obstacle;
    return obstacle;
}

bool CarAI::FindObstacle(std::span<const RaycastHit> hits, bool start) {
    bool found = start;
    for (const RaycastHit& hit : hits) {
        Collider* c = hit.collider;
        if (!c || hit.transform == transform()) continue;
        SceneObject* o = c->sceneObject();
        if (o->CompareTag("TrafficCar")) {
            CarAI* other = o->GetComponentInParent<CarAI>();
            if (other == this) continue;
            if (other && GivesWay(*other)) continue;
            trafficCar = other;
            if (other && !c->isTrigger) {
                speed = 0;
                return true;
            }
        }
        if (IsPlayersRig(*c)) {
            speed = 0;
            found = true;
            _forPlayer = true;
        }
    }
    return found;
}

// Cars that each stop for the next one round a ring would wait for ever: two crossing paths or
// turning at a dead end, three or four in the crossing. The one with the lowest number in the ring
// goes on, the others wait for it. A car at a light or an action waits for that, not the ring.
bool CarAI::GivesWay(const CarAI& other) const {
    constexpr int kLongestRing = 6;
    int lowest = _serial;
    const CarAI* at = &other;
    for (int i = 0; i < kLongestRing && at; ++i) {
        if (at == this) return _serial == lowest;
        if (at->speed != 0 || at->holding()) return false;
        lowest = std::min(lowest, at->_serial);
        at = at->trafficCar.Get();
    }
    return false;
}

bool CarAI::Holding(float dt) {
    if (_actionLeft > 0) {
        _actionLeft -= dt;
        if (_actionLeft > 0) return true;
        _actionLeft = 0;
        speed = kAfterActionSpeed;
    }
    if (Waypoint* light = _redLight.Get(); light && light->redLight) return true;
    _redLight = {};
    return false;
}

void CarAI::TickCollider(float dt) {
    if (_colliderOffLeft <= 0) return;
    _colliderOffLeft -= dt;
    if (_colliderOffLeft <= 0)
        if (Collider* c = carCollider.Get()) c->SetEnabled(true);
}

void CarAI::DoAction() {
    speed = 0;
    _actionLeft = float(
        std::uniform_int_distribution<int>(kMinActionSeconds, kMaxActionSeconds)(RandomSource::Current()));
}

void CarAI::Arrive(Waypoint& node) {
    if (doesActions && node.actionNode) DoAction();
    if (node.trafficNode && node.redLight) {
        speed = 0;
        _redLight = &node;
    }
    curNode = FindNewNode();
}

void CarAI::Turn(float dt) {
    Transform* self = transform();
    const Vector3 to = curNode->transform()->position() - self->position();
    if (glm::length(to) < 0.001f) return;
    const Quaternion goal = math::LookRotation(glm::normalize(to));
    self->SetRotation(glm::slerp(self->rotation(), goal, std::clamp(dt * damping, 0.0f, 1.0f)));
}

void CarAI::WatchForStuck(bool blocked, float dt) {
    if (stuckSeconds <= 0 || !blocked) {
        _stuckFor = 0;
        return;
    }
    _stuckFor += dt;
    if (_stuckFor < stuckSeconds) return;
    // It gives up only where nobody sees it go.
    const BotController* bots = BotController::Instance;
    if (bots && !bots->HiddenFromCamera(transform()->position())) return;
    _stuckFor = 0;
    OnDestroyEvent.Invoke(this);
}

void CarAI::Animate() {
    Animator* a = _animator.Get();
    const bool walking = speed > 0.1f;
    if (!a || walkParameter.empty() || walking == _walking) return;
    _walking = walking;
    a->SetBool(walkParameter, walking);
}

// Touched by the player's vehicle or trailer (from the side, where its rays do not look): it
// stands a moment rather than shove it along. Hit, by them or the towed car, it is a knock.
void CarAI::OnCollisionEnter(const Collision& collision) {
    const std::optional<KnockBy> part = RigPart(collision);
    if (!part && !(collision.collider && IsPlayersRig(*collision.collider))) return;
    _bumpedLeft = kBumpHold;
    if (!part || !IsCar() || glm::length(collision.relativeVelocity) < kKnockSpeed) return;
    // The rig's own speed: a car running into a vehicle standing still is no knock of the player's.
    const Vector3 rigVelocity = collision.relativeVelocity + transform()->forward() * speed;
    if (glm::length(rigVelocity) < kKnockSpeed) return;
    // One crash touches with several of the rig's colliders, and touches again as it bounces.
    const bool sameCrash = _knockedLeft > 0;
    _knockedLeft = kBumpHold;
    if (!sameCrash) OnKnocked.Invoke(this, *part);
}

bool CarAI::IsCar() const {
    const Collider* body = carCollider.Get();
    return body && body->sceneObject()->CompareTag("TrafficCar");
}

void CarAI::OnTriggerEnter(Collider& other) {
    if (!IsPlayersRig(other)) return;
    ++_playerColliders;
    playerCloseToCar = true;
}

void CarAI::OnTriggerExit(Collider& other) {
    if (!IsPlayersRig(other)) return;
    _playerColliders = std::max(0, _playerColliders - 1);
    playerCloseToCar = _playerColliders > 0;
}

void CarAI::OnDisable() {
    // No exit comes once it is put away: it must not come back out holding for a player long gone.
    _playerColliders = 0;
    playerCloseToCar = false;
    _sideStep.Reset();
}

}  // namespace farm
