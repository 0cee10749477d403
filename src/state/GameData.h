/*
 * Carries the whole saved state as one plain value between the game and the file. For a save,
 * PlayerData::BuildGameData starts from a default record and lets the plugged save parts fill it
 * in; for a load, the record read from disk is handed back to those parts.
 */
#pragma once
// The save file's one record. Members in the file's order and under its names; an absent
// (null) member is an empty optional.

#include <cstdint>
#include <optional>
#include <vector>

#include "state/FieldInformation.h"
#include "state/PlayerCar.h"
#include "state/PlayerTrailer.h"
#include "state/Serializers.h"

namespace farm {

struct GameData {
    std::int32_t currentCar = 0;
    std::int32_t playerLevel = 0;
    std::int32_t missionLevel = 0;
    std::int32_t highestLevel = 0;
    std::int32_t steeringType = 0;
    std::int32_t tutorialCompleted = 0;
    std::int32_t tutorialCompletedLogging = 0;
    std::int32_t tutorialCompletedTow = 0;
    std::int32_t menuSteeringChoose = 0;
    std::int32_t seeds = 0;
    std::int32_t maxSeeds = 0;
    std::int32_t fertilizer = 0;
    std::int32_t maxFertilizer = 0;
    std::int32_t kuhnState = 0;
    float kuhnLevelFilling = 0;
    std::int32_t kuhnFeedCount = 0;
    std::int32_t kuhnHayCount = 0;
    std::int32_t kuhnCount = 0;
    bool full = false;
    bool filling = false;
    bool feederFull = false;
    float feederLevelFilling = 0;
    bool feederFilling = false;
    bool milkStationFull = false;
    float milkStationLevelFilling = 0;
    bool milkStationFilling = false;
    bool milkTruckFull = false;
    float milkTruckLevelFilling = 0;
    // A load needs both of these: with either one absent the file counts as damaged, is moved
    // aside, and the backup is tried.
    std::optional<nrbf::Array<PlayerCar>> cars;
    std::optional<nrbf::Array<PlayerTrailer>> trailers;
    std::optional<std::vector<FieldInformation>> fields;
    // PlayerData::KeepPlacements reads both car lists without testing for absence and uses one
    // index for the two, so they must be present and equally long. BuildGameData therefore creates
    // them empty before any part runs.
    std::optional<nrbf::Array<Vector3Serializer>> carPositions;
    std::optional<nrbf::Array<QuaternionSerializer>> carRotations;
    // For the loose objects absence is allowed: PlayerData then just empties its kept copy.
    std::optional<std::vector<Vector3Serializer>> hayPositions;
    std::optional<std::vector<QuaternionSerializer>> hayRotations;
    std::optional<std::vector<Vector3Serializer>> cutGrassPositions;
    std::optional<std::vector<QuaternionSerializer>> cutGrassRotations;
    std::optional<std::vector<Vector3Serializer>> feedPositions;
    std::optional<std::vector<QuaternionSerializer>> feedRotations;
    std::optional<nrbf::Array<std::uint8_t>> fogOfWar;

    // An absent list and an empty one are not equal.
    bool operator==(const GameData&) const = default;

    static void DescribeNrbf(nrbf::ClassMap<GameData>& m);
};

}  // namespace farm
