/*
 * Switches the sell button as tagged colliders enter and leave the trigger. The button is handed
 * the container found from the collider, and the load is read at the moment of entry.
 */
#include "fields/CargoSellPoint.h"

#include "fields/CargoContainer.h"
#include "game/GameManager.h"
#include "platform/physics/Collider.h"

namespace farm {

void CargoSellPoint::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(TAG)) return;
    CargoContainer* container = CargoContainer::Of(other);
    GameManager* gm = GameManager::instance;
    if (container && gm && container->ContainerCapacity() > 0) gm->SetSellButton(true, container);
}

void CargoSellPoint::OnTriggerExit(Collider& other) {
    if (!other.CompareTag(TAG)) return;
    if (GameManager* gm = GameManager::instance) gm->SetSellButton(false, nullptr);
}

}  // namespace farm
