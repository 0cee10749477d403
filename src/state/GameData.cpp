/*
 * Maps each member of the save record to its name in the file. The reader and the writer work from
 * this one description, so a member left out here would be neither saved nor loaded, even though
 * it exists in the struct.
 */
#include "state/GameData.h"

#include "platform/nrbf/NrbfClassMap.h"

namespace farm {

// The calls chain from left to right, so members are registered in the order written, which is
// also the order of their declaration in GameData. Insert a new member at the same place in both.
void GameData::DescribeNrbf(nrbf::ClassMap<GameData>& m) {
    using G = GameData;
    m.Class("GameData");
    m("currentCar", &G::currentCar)("playerLevel", &G::playerLevel)("missionLevel", &G::missionLevel);
    m("highestLevel", &G::highestLevel)("steeringType", &G::steeringType)("tutorialCompleted",
                                                                          &G::tutorialCompleted);
    m("tutorialCompletedLogging", &G::tutorialCompletedLogging)("tutorialCompletedTow",
                                                                &G::tutorialCompletedTow);
    m("menuSteeringChoose", &G::menuSteeringChoose)("seeds", &G::seeds)("maxSeeds", &G::maxSeeds);
    m("fertilizer", &G::fertilizer)("maxFertilizer", &G::maxFertilizer)("kuhnState", &G::kuhnState);
    m("kuhnLevelFilling", &G::kuhnLevelFilling)("kuhnFeedCount", &G::kuhnFeedCount)("kuhnHayCount",
                                                                                    &G::kuhnHayCount);
    m("kuhnCount", &G::kuhnCount)("full", &G::full)("filling", &G::filling)("feederFull", &G::feederFull);
    m("feederLevelFilling", &G::feederLevelFilling)("feederFilling", &G::feederFilling);
    m("milkStationFull", &G::milkStationFull)("milkStationLevelFilling", &G::milkStationLevelFilling);
    m("milkStationFilling", &G::milkStationFilling)("milkTruckFull", &G::milkTruckFull);
    // cars and trailers may be null as far as the format goes, but PlayerData::ReadSaveFile
    // rejects a record that lacks either one as damaged.
    m("milkTruckLevelFilling", &G::milkTruckLevelFilling)("cars", &G::cars)("trailers", &G::trailers);
    // fields is a list that can grow, while cars and the car placements are arrays; the member's
    // C++ type decides which kind is described.
    m("fields", &G::fields)("carPositions", &G::carPositions)("carRotations", &G::carRotations);
    m("hayPositions", &G::hayPositions)("hayRotations", &G::hayRotations);
    m("cutGrassPositions", &G::cutGrassPositions)("cutGrassRotations", &G::cutGrassRotations);
    m("feedPositions", &G::feedPositions)("feedRotations", &G::feedRotations)("fogOfWar", &G::fogOfWar);
}

}  // namespace farm
