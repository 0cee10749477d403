/*
 * Turns a press of the gear button into forward or reverse on the driven vehicle, and plays the
 * fork's sound for a set time. A press runs Flip, which moves the scrollbar to its other end;
 * ApplyLever then copies that end into the vehicle controller. SetUp runs again whenever the
 * driven vehicle changes. The sound class shares no state with the lever.
 */
#include "towing/TowGear.h"

#include <cmath>

#include "feedback/AudioManager.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scrollbar.h"
#include "platform/vehicle/VehicleController.h"
#include "session/Session.h"

namespace farm {

void TowGear::Describe(Fields<TowGear>& f) {
    f("gearBoxScrollbar", &TowGear::gearBoxScrollbar)("gearBoxButton", &TowGear::gearBoxButton);
    f.Action("Flip", &TowGear::Flip);
}

// A lever at exactly 0.5 rounds to 0 and counts as forward, while 0.6 rounds to 1 and counts as
// reverse.
int TowGear::LeverPosition(float value) {
    return static_cast<int>(std::nearbyint(value));  // the default rounding mode sends halves to even
}

void TowGear::Start() {
    SetUp();
    if (Session* session = Session::Current())
        untilDestroyed += session->VehicleChanged.Add(this, &TowGear::SetUp);
}

void TowGear::SetUp() {
    Session* session = Session::Current();
    vehicleController = session ? session->vehicleController() : nullptr;
    if (Button* b = gearBoxButton.Get()) {
        // SetUp runs once per vehicle change: a Flip left over from the last run would make one
        // press flip twice, which cancels out.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(this, &TowGear::Flip);
    }
    // The lever starts at 1 so that, for a vehicle no higher than first gear, the simulated press
    // below flips it to 0: forward, automatic box on.
    if (Scrollbar* s = gearBoxScrollbar.Get()) s->SetValue(1);
    if (Button* b = gearBoxButton.Get()) b->onClick.Invoke();
}

void TowGear::Flip() {
    VehicleController* v = vehicleController.Get();
    if (v && v->currentGear > 1) return;
    Scrollbar* s = gearBoxScrollbar.Get();
    if (!s) return;
    s->SetValue(LeverPosition(s->value()) != 0 ? 0.0f : 1.0f);
    ApplyLever();
}

void TowGear::ApplyLever() {
    Scrollbar* s = gearBoxScrollbar.Get();
    if (!s) return;
    VehicleController* v = vehicleController.Get();
    const bool reverse = LeverPosition(s->value()) != 0;
    s->SetValue(reverse ? 1.0f : 0.0f);
    if (!v) return;
    v->changingGear = false;
    v->automaticGear = !reverse;
    v->reverse = reverse;
    if (reverse) v->currentGear = 1;
}

void PlayerAnimSounds::Describe(Fields<PlayerAnimSounds>& f) {
    f.Action("PlayTowSound", &PlayerAnimSounds::PlayTowSound);
    f.Action("PlayLongTowSound", &PlayerAnimSounds::PlayLongTowSound);
    f.Action("StopTowSound", &PlayerAnimSounds::StopTowSound);
}

void PlayerAnimSounds::PlayFor(float seconds) {
    AudioManager* audio = AudioManager::instance;
    if (!audio) return;
    audio->StopSoundClip();
    audio->PlaySoundClip(kSound, true);
    // A stop still pending from an earlier call would cut this sound short: a long one begun 0.4 s
    // after a short one would end after 0.6 s.
    StopRoutine("StopTowSound");
    Invoke(
        [] {
            if (AudioManager* a = AudioManager::instance) a->StopSoundClip();
        },
        seconds, "StopTowSound");
}

void PlayerAnimSounds::PlayTowSound() {
    PlayFor(kShortSeconds);
}

void PlayerAnimSounds::PlayLongTowSound() {
    PlayFor(kLongSeconds);
}

void PlayerAnimSounds::StopTowSound() {
    if (AudioManager* audio = AudioManager::instance) audio->StopSoundClip();
}

}  // namespace farm
