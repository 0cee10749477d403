/*
 * Offers a paid rescue if the player's gold allows it, triggers one through GameManager when a
 * collider enters a volume, and resets objects to the origin on enabling.
 */
#include "game/Rescue.h"

#include "feedback/PopupInfo.h"
#include "game/GameManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/PlayerData.h"

namespace farm {

void RescueLogic::Describe(Fields<RescueLogic>& f) {
    f("callButton", &RescueLogic::callButton)("reasonText", &RescueLogic::reasonText);
    f.Action("PayForRescue", &RescueLogic::PayForRescue);
}

void RescueLogic::OnEnable() {
    // Strictly more: exactly 200 gold leaves the button off and the reason showing, while 201
    // leaves 1 after paying.
    const bool affordable = PlayerData::Gold() > kRescuePrice;
    if (Button* b = callButton.Get()) b->SetInteractable(affordable);
    if (Text* reason = reasonText.Get()) {
        reason->text = "You need more than " + std::to_string(kRescuePrice) + " gold to call a rescue";
        reason->sceneObject()->SetActive(!affordable);
    }
}

// Does no check of its own; it counts on the button state OnEnable set.
void RescueLogic::PayForRescue() {
    PlayerData::SetGold(PlayerData::Gold() - kRescuePrice);
}

void ResetCar::OnTriggerEnter(Collider&) {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    gm->RescueButton();
    // A jump the player did not ask for is never silent.
    if (PopupInfo* popup = gm->popupInfo.Get()) popup->ShowTimeIndependent(std::string(kMessage));
}

void AlignCar::OnEnable() {
    transform()->SetPositionAndRotation({0, 0, 0}, math::Identity());
}

}  // namespace farm
