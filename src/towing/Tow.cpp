/*
 * Trigger contact stores the touched car and leaving clears it, for TowController to compare both
 * tips.
 */
#include "towing/Tow.h"

#include "platform/physics/Collider.h"

namespace farm {

void Tow::OnTriggerEnter(Collider& other) {
    if (other.CompareTag(kCarTag)) carToEvacuate = other.sceneObject();
}

void Tow::OnTriggerExit(Collider& other) {
    if (other.CompareTag(kCarTag)) carToEvacuate = nullptr;
}

}  // namespace farm
