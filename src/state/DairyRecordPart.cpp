/*
 * Copies the dairy values between two records one by one, so saving and loading share a single
 * list and the target's other members stay untouched.
 */
#include "state/DairyRecordPart.h"

namespace farm {

// A dairy member added to GameData must be added here too, or scenes that only carry the record
// would save its default.
void DairyRecordPart::CopyDairy(const GameData& from, GameData& to) {
    to.kuhnLevelFilling = from.kuhnLevelFilling;
    to.kuhnFeedCount = from.kuhnFeedCount;
    to.kuhnHayCount = from.kuhnHayCount;
    to.kuhnCount = from.kuhnCount;
    to.full = from.full;
    to.filling = from.filling;
    to.feederFull = from.feederFull;
    to.feederLevelFilling = from.feederLevelFilling;
    to.feederFilling = from.feederFilling;
    to.milkStationFull = from.milkStationFull;
    to.milkStationLevelFilling = from.milkStationLevelFilling;
    to.milkStationFilling = from.milkStationFilling;
    to.milkTruckFull = from.milkTruckFull;
    to.milkTruckLevelFilling = from.milkTruckLevelFilling;
}

}  // namespace farm
