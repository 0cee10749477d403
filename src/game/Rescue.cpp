#include "game/Rescue.h"

#include "game/GameManager.h"
#include "platform/ui/Button.h"
#include "state/PlayerData.h"

namespace farm {

void RescueLogic::Describe(Fields<RescueLogic>& f) {
    f("callButton", &RescueLogic::callButton);
    f.Action("PayForRescue", &RescueLogic::PayForRescue);
}

void RescueLogic::OnEnable() {
    if (Button* b = callButton.Get()) b->SetInteractable(PlayerData::Gold() > kRescuePrice);
}

void RescueLogic::PayForRescue() {
    PlayerData::SetGold(PlayerData::Gold() - kRescuePrice);
}

void ResetCar::OnTriggerEnter(Collider&) {
    if (GameManager* gm = GameManager::instance) gm->RescueButton();
}

void AlignCar::OnEnable() {
    transform()->SetPositionAndRotation({0, 0, 0}, math::Identity());
}

}  // namespace farm
