/*
 * Moves a towable car between hanging on the fork and standing loose, and turns hard collisions
 * into CollisionHappened. Coupling frees the body and hides the halo at once, while release shows
 * the halo but leaves the body dynamic until RestAfterRelease has waited. DamageBlocker mutes the
 * knock report through the same flag that OnCollisionEnter tests.
 */
#include "towing/CarEvacuation.h"

#include <glm/geometric.hpp>

#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace farm {

void CarEvacuation::Describe(Fields<CarEvacuation>& f) {
    f("halo", &CarEvacuation::halo)("hookPos", &CarEvacuation::hookPos)("block", &CarEvacuation::block);
    f.Action("DamageBlocker", &CarEvacuation::DamageBlocker);
}

Rigidbody* CarEvacuation::body() const {
    return _body.Get();
}

void CarEvacuation::Awake() {
    _body = GetComponent<Rigidbody>();
    _state = EvacuationState::Decoupled;
    block = false;
}

void CarEvacuation::ChangeState(EvacuationState newState) {
    _state = newState;
    // A car coupled again within 2 s of its release would otherwise be made kinematic on the fork
    // by the wait still running.
    StopRoutine("RestAfterRelease");
    if (newState == EvacuationState::Decoupled) {
        if (SceneObject* h = halo.Get()) h->SetActive(true);
        StartRoutine(RestAfterRelease(), "RestAfterRelease");
        return;
    }
    if (Rigidbody* b = _body.Get()) {
        b->isKinematic = false;
        b->WakeUp();
    }
    if (SceneObject* h = halo.Get()) h->SetActive(false);
}

Routine CarEvacuation::RestAfterRelease() {
    co_await Wait::Seconds(kRestDelaySeconds);
    if (_state != EvacuationState::Decoupled) co_return;
    if (Rigidbody* b = _body.Get()) b->isKinematic = true;
}

void CarEvacuation::DamageBlocker() {
    block = true;
    Invoke([this] { block = false; }, kBlockSeconds, "DamageUnblock");
}

void CarEvacuation::OnCollisionEnter(const Collision& collision) {
    // A knock at exactly 6 m/s counts, one at 5.9 does not.
    if (collision.contactCount < 1 || glm::length(collision.relativeVelocity) < kKnockSpeed || block) return;
    if (collision.sceneObject && collision.sceneObject->name().find("Log") != std::string::npos) return;
    CollisionHappened.Invoke();
}

}  // namespace farm
