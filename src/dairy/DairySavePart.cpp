/*
 * Copies the levels and flags of the mixer, one feeder, the milking station and the truck into the
 * save record, and writes them back on a load. Both directions look the parts up in the scene on
 * each call and keep nothing between calls. Except for the truck, levels go back through the
 * parts' own methods, which also refresh signs and may clear flags, so the order of the writes
 * matters.
 */
#include "dairy/DairySavePart.h"

#include <cmath>

#include "dairy/CowFeeder.h"
#include "dairy/KUHN.h"
#include "dairy/MilkStation.h"
#include "dairy/MilkTruck.h"
#include "dairy/PercentText.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "state/GameData.h"
#include "state/PlayerData.h"

namespace farm {
namespace {

// A saved level that is no number starts the part empty, with a warning.
float Level(float saved, const char* what) {
    // Infinity fails this test as well as NaN. Finite values outside 0 to 100 pass unchanged.
    if (std::isfinite(saved)) return saved;
    Log::Warning(std::string("Saved dairy: the ") + what + " level is no number; it starts empty");
    return 0;
}

}  // namespace

void DairySavePart::Capture(GameData& data) const {
    // Only the free ride's farm is the one the save keeps.
    if (PlayerData::GetGameRegime() != GameRegime::Free) return;
    // A part absent from the scene leaves its fields in the record as they were.
    if (const KUHN* mixer = FindObjectOfType<KUHN>(true)) {
        data.kuhnLevelFilling = mixer->FillingLevel();
        data.kuhnFeedCount = mixer->FeedCount();
        data.kuhnHayCount = mixer->HayCount();
        data.kuhnCount = mixer->_count;
        data.full = mixer->full;
        data.filling = mixer->filling;
    }
    if (const CowFeeder* feeder = FindObjectOfType<CowFeeder>(true)) {
        data.feederFull = feeder->full;
        data.feederLevelFilling = feeder->FillingLevel();
        data.feederFilling = feeder->filling;
    }
    if (const MilkStation* station = FindObjectOfType<MilkStation>(true)) {
        data.milkStationFull = station->full;
        data.milkStationLevelFilling = station->FillingLevel();
        data.milkStationFilling = station->filling;
    }
    if (const MilkTruck* truck = FindObjectOfType<MilkTruck>(true)) {
        data.milkTruckFull = truck->full;
        data.milkTruckLevelFilling = truck->fillingLevel;
    }
}

void DairySavePart::Restore(const GameData& data) {
    if (KUHN* mixer = FindObjectOfType<KUHN>(true))
        mixer->Restore(data.kuhnHayCount, data.kuhnFeedCount, Level(data.kuhnLevelFilling, "feed mixer"),
                       data.full, data.filling);
    // Checked once before the loop, so a bad level warns once and not once per feeder.
    const float feederLevel = Level(data.feederLevelFilling, "feeder");
    for (CowFeeder* feeder : FindObjectsOfType<CowFeeder>(true)) {
        feeder->full = data.feederFull;
        feeder->RestoreLevel(feederLevel);
        // Must follow RestoreLevel, which clears this flag for a level below 100.
        feeder->filling = data.feederFilling;
    }
    if (MilkStation* station = FindObjectOfType<MilkStation>(true)) {
        station->full = data.milkStationFull;
        station->SetFillingLevel(Level(data.milkStationLevelFilling, "milking station"));
        // Set after the level, because a level of exactly 100 clears it.
        station->filling = data.milkStationFilling;
        if (station->filling) station->StartUploading(true);
    }
    if (MilkTruck* truck = FindObjectOfType<MilkTruck>(true)) {
        truck->full = data.milkTruckFull;
        truck->fillingLevel = Level(data.milkTruckLevelFilling, "milk truck");
        MilkTruck::ShowText(PercentText(truck->fillingLevel));
    }
}

}  // namespace farm
