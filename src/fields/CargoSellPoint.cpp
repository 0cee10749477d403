/*
 * Brings up the sell button when a collider tagged as a container enters holding grain, and takes
 * it down when one leaves. The load is checked only at entry, through the container the collider
 * belongs to.
 */
#include "fields/CargoSellPoint.h"

#include "fields/CargoContainer.h"
#include "platform/physics/Collider.h"
#include "session/GameControls.h"
#include "session/Session.h"

namespace farm {

void CargoSellPoint::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(TAG)) return;
    CargoContainer* container = CargoContainer::Of(other);
    GameControls* game = Session::Game();
    if (container && game && container->ContainerCapacity() > 0) game->SetSellButton(true, container);
}

void CargoSellPoint::OnTriggerExit(Collider& other) {
    if (!other.CompareTag(TAG)) return;
    if (GameControls* game = Session::Game()) game->SetSellButton(false, nullptr);
}

}  // namespace farm
