#include "dairy/MilkStation.h"

#include <algorithm>

#include "dairy/CowFeeder.h"
#include "dairy/DairyTask.h"
#include "dairy/PercentText.h"
#include "platform/core/Log.h"
#include "services/EventCounter.h"

namespace farm {

void MilkStation::Describe(Fields<MilkStation>& f) {
    f("cowFeeders", &MilkStation::cowFeeders)("full", &MilkStation::full)("indicator",
                                                                          &MilkStation::indicator);
}

void MilkStation::Awake() {
    _savePlug = SaveParts::Plug(SaveSlot::Dairy, _savePart, RestoredIn::FreeGameScene);
}

// A save loaded before this first frame has set the level already: it is shown, not reset.
void MilkStation::Start() {
    if (TextMesh* sign = indicator.Get()) sign->text = PercentText(_fillingLevel);
    if (LevelRequires(ItemType::TakeMilk)) {
        // Full as the level sets it out: no rewarding moment of the player's, so no rating asked.
        _fillingLevel = kFull;
        if (TextMesh* sign = indicator.Get()) sign->text = PercentText(_fillingLevel);
        filling = false;
        full = true;
    }
}

void MilkStation::SetFillingLevel(float value) {
    _fillingLevel = value;
    if (TextMesh* sign = indicator.Get()) sign->text = PercentText(value);
    if (value != kFull) {
        full = false;
        // Feed that came while the station was full waits in its feeders: emptied (the truck took
        // the milk), the station milks it from the next pass on.
        if (!filling && value < kFull && AnyFeederFull()) StartUploading(true);
        return;
    }
    filling = false;
    full = true;
    EventCounter::Raise();
}

bool MilkStation::AnyFeederFull() const {
    for (const Ref<CowFeeder>& ref : cowFeeders)
        if (const CowFeeder* feeder = ref.Get(); feeder && feeder->full) return true;
    return false;
}

void MilkStation::StartUploading(bool resumed) {
    StopRoutine(kRoutine);
    StartRoutine(Uploading(resumed), kRoutine);
}

Routine MilkStation::Uploading(bool resumed) {
    filling = true;
    if (resumed) co_await Wait::Seconds(kPassSeconds);
    while (filling) {
        // A full station makes no more milk and takes no more feed (a level past 100 would
        // never meet the exact 100 that ends the milking).
        if (_fillingLevel >= kFull) {
            filling = false;
            break;
        }
        Log::Debug("filling");
        for (const Ref<CowFeeder>& ref : cowFeeders)
            if (CowFeeder* feeder = ref.Get()) feeder->SetFillingLevel(feeder->FillingLevel() - kPass);
        SetFillingLevel(std::min(_fillingLevel + kPass, kFull));
        co_await Wait::Seconds(kPassSeconds);
    }
}

}  // namespace farm
