/*
 * Carries a bale or sack by making it a child of the bucket. Entering the trigger remembers the
 * load's rigidbody, each stay callback compares the arm's state with how the load is held, and
 * leaving forgets it.
 */
#include "fields/JCB.h"

#include "feedback/LevelSteps.h"
#include "fields/JCBController.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "session/Session.h"

namespace farm {

void JCB::Start() {
    // Inactive objects are searched too, since the loader is hidden until chosen.
    jsbController = FindObjectOfType<JCBController>(true);
}

bool JCB::IsLoad(const Collider& other) {
    return other.CompareTag("hay") || other.CompareTag("feedPackage");
}

void JCB::OnTriggerEnter(Collider& other) {
    if (!IsLoad(other)) return;
    Log::Debug("CollisionEnter");
    hayConnect = true;
    hayRigidbody = other.attachedRigidbody();
}

void JCB::OnTriggerStay(Collider& other) {
    if (!IsLoad(other)) return;
    Rigidbody* held = hayRigidbody.Get();
    const JCBController* controller = jsbController.Get();
    if (!held || !controller) return;
    if (controller->ArmUp()) {
        // True just on the callback that attaches the load; later ones find the parent already
        // set, so one lift is reported once.
        const bool taken = held->transform()->parent() != transform();
        if (taken) held->transform()->SetParent(transform());
        held->isKinematic = true;
        // Named by where it goes: a bale and a sack both end in the mixer's tub, counted apart.
        const ItemType load = other.CompareTag("hay") ? ItemType::TukToMixer : ItemType::FeedToMixer;
        if (LevelSteps* steps = taken ? Session::Controller<LevelSteps>() : nullptr) steps->LoadLifted(load);
    } else if (controller->ArmMoving() && held->isKinematic) {
        // The flag is already down while the arm descends, so the load is freed during the
        // movement; clearing isKinematic also keeps this branch from repeating.
        held->transform()->SetParent(nullptr);
        held->isKinematic = false;
        Log::Debug("Disonnect");
    }
}

void JCB::OnTriggerExit(Collider& other) {
    if (!IsLoad(other)) return;
    Log::Debug("CollisionExit");
    hayRigidbody = nullptr;
    hayConnect = false;
}

}  // namespace farm
