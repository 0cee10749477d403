/*
 * Runs the life of hauled logs: a loss on ground contact, physics bodies only while their truck is
 * towed, and riding on the load bed by parenting. LogKostil polls the truck's CarEvacuation state
 * in each physics step and adds or removes the bodies to match. The other classes react on their
 * own to a start, a trigger or a switch-off.
 */
#include "towing/HauledLog.h"

#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Layers.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "session/GameControls.h"
#include "session/Session.h"
#include "towing/CarEvacuation.h"
#include "towing/Rope.h"

namespace farm {

void HauledLog::OnCollisionEnter(const Collision& collision) {
    const SceneObject* other = collision.collider ? collision.collider->sceneObject() : collision.sceneObject;
    // The game scene's ground is the object on the "Terrain" layer (named Ground there).
    if (!other || (other->name() != kGroundName && other->layer() != Layers::NameToLayer(kGroundName)))
        return;
    if (GameControls* game = Session::Game()) {
        game->GameOver("A log fell off the load.");
        if (SceneObject* message = Session::Current()->hudWidget("Canvas", "LostLogMessage"))
            message->SetActive(true);
    }
    // Ropes are hidden even when no game is running to report the loss to.
    for (Rope* rope : FindObjectsOfType<Rope>()) rope->Hide();
}

void LogKostil::Awake() {
    _ce = GetComponent<CarEvacuation>();
}

void LogKostil::FixedUpdate() {
    const CarEvacuation* ce = _ce.Get();
    if (!ce) return;
    // The flag makes each change happen once per coupling, not in every step.
    if (ce->State() == EvacuationState::Coupled) {
        timerForRBEnabling += Time::fixedDeltaTime();
        if (timerForRBEnabling > kDelaySeconds && !logsWithRigidbody) GiveLogsBodies();
        return;
    }
    // Any uncoupled step restarts the wait: a truck dropped after 2 s and coupled again waits the
    // full 3 s.
    timerForRBEnabling = 0;
    if (logsWithRigidbody) TakeLogsBodies();
}

void LogKostil::GiveLogsBodies() {
    for (const Ref<SceneObject>& ref : logGameobjects) {
        SceneObject* log = ref.Get();
        // A log that already has a body keeps it with its own settings; missing logs are skipped.
        if (!log || log->GetComponent<Rigidbody>()) continue;
        Rigidbody* body = log->AddComponent<Rigidbody>();
        if (!body) continue;
        body->mass = 300;
        body->drag = 1.76f;
        body->angularDrag = 0.05f;
        body->useGravity = true;
        body->isKinematic = false;
        body->interpolation = RigidbodyInterpolation::Interpolate;
        body->collisionDetectionMode = CollisionDetectionMode::ContinuousDynamic;
    }
    logsWithRigidbody = true;
}

void LogKostil::TakeLogsBodies() {
    for (const Ref<SceneObject>& ref : logGameobjects)
        if (SceneObject* log = ref.Get())
            if (Rigidbody* body = log->GetComponent<Rigidbody>()) Destroy(body);
    logsWithRigidbody = false;
}

void LoggingTruckLog::Start() {
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->sleepThreshold = 0.1f;
}

void LogTrigger::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("Cargo")) other.transform()->SetParent(transform());
}

// Cargo leaving the bed becomes a sibling of the player's vehicle, so it no longer moves with it.
// Without a session or vehicle it gets no parent.
void LogTrigger::OnTriggerExit(Collider& other) {
    if (!other.CompareTag("Cargo")) return;
    Session* session = Session::Current();
    Transform* player = session ? session->vehicleTransform() : nullptr;
    other.transform()->SetParent(player ? player->parent() : nullptr);
}

void LogDestroy::OnDisable() {
    Destroy(sceneObject());
}

}  // namespace farm
