/*
 * Turns the trigger callbacks of colliders tagged Player into the current session's inDirt flag;
 * other colliders, or having no session, change nothing.
 */
#include "ground/GroundTriggers.h"

#include "platform/physics/Collider.h"
#include "session/Session.h"

namespace farm {

void GroundTrigger::Mark(const Collider& other, bool inDirt) {
    if (!other.CompareTag("Player")) return;
    if (Session* session = Session::Current()) session->inDirt = inDirt;
}

void GroundTrigger::OnTriggerEnter(Collider& other) {
    Mark(other, true);
}
void GroundTrigger::OnTriggerStay(Collider& other) {
    Mark(other, true);
}
void GroundTrigger::OnTriggerExit(Collider& other) {
    Mark(other, false);
}

}  // namespace farm
