/*
 * Counts hard knocks of the towed car against an allowance and ends the game when it is used up.
 * Start finds the car and, only in a listed level, shows the display and subscribes to the car's
 * knocks. Each knock then runs through OnCarKnocked, which lowers the count, redraws it and mutes
 * the car for a while.
 */
#include "towing/DamageController.h"

#include <string>

#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "session/GameControls.h"
#include "session/Session.h"
#include "state/PlayerData.h"
#include "towing/CarEvacuation.h"

namespace farm {

void DamageController::Describe(Fields<DamageController>& f) {
    using D = DamageController;
    f("damageObj", &D::damageObj)("damageText", &D::damageText)("levels", &D::levels)("collisionsCount",
                                                                                      &D::collisionsCount);
    f.Action("DamageBlocker", &D::DamageBlocker);
}

CarEvacuation* DamageController::carEv() const {
    return _carEv.Get();
}

void DamageController::Start() {
    _carEv = FindObjectOfType<CarEvacuation>();
    // The count is filled before the level check, as ShowDurability prints it right after a match.
    durability = collisionsCount;
    if (SceneObject* o = damageObj.Get()) o->SetActive(false);
    for (int level : levels) {
        if (level != PlayerData::missionLevel) continue;
        if (SceneObject* o = damageObj.Get()) o->SetActive(true);
        damageActive = true;
        ShowDurability();
        if (CarEvacuation* car = _carEv.Get())
            _knocks = car->CollisionHappened.Add(this, &DamageController::OnCarKnocked);
    }
}

void DamageController::ShowDurability() {
    if (Text* t = damageText.Get())
        t->text = std::to_string(durability) + "/" + std::to_string(collisionsCount);
}

void DamageController::OnCarKnocked() {
    GameControls* game = Session::Game();
    if (game) game->Popup("Damaged");
    // With an allowance of 3, knocks leave 2, 1 and 0, and the third ends the game.
    --durability;
    ShowDurability();
    if (durability <= 0 && game) game->GameOver("The towed car was wrecked.");
    // One crash rattles the car against the truck and the wall several times over a second: it
    // costs one knock, as a knock of the truck itself costs its penalty once in five seconds.
    if (CarEvacuation* car = _carEv.Get()) car->DamageBlocker();
}

void DamageController::DamageBlocker() {
    // Start looks the car up in unlisted levels too, so muting works there as well.
    if (CarEvacuation* car = _carEv.Get()) {
        car->DamageBlocker();
        return;
    }
    Log::Warning("DamageController - DamageBlocker() - carEv == null");
}

}  // namespace farm
