#pragma once

// Samples for the serializer's tests, on the game's own save records: a played game's GameData,
// and ValueKinds, which holds every value kind the save records do not (shared references, nulls,
// lists of primitives...). The C# twins are interop/SaveRecords.cs and interop/NrbfInterop.cs;
// the streams they write are byte for byte the ones these samples give.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/nrbf/NrbfArray.h"
#include "platform/nrbf/NrbfClassMap.h"
#include "state/GameData.h"

namespace nrbf_test {

using farm::Agriculture;
using farm::CarType;
using farm::FieldCellInformation;
using farm::FieldInformation;
using farm::FieldState;
using farm::GameData;
using farm::PlayerCar;
using farm::PlayerTrailer;
using farm::QuaternionSerializer;
using farm::TraktorInstrumentType;
using farm::Vector3Serializer;

/// Every value kind the save records leave out. Not comparable with ==: its shared members are
/// compared by content and by identity in Difference.
struct ValueKinds {
    std::int32_t number = 0;
    std::int64_t big = 0;
    float ratio = 0;
    double precise = 0;
    bool flag = false;
    std::uint8_t small = 0;
    std::string text;
    std::string emptyText;
    std::optional<std::string> missingText;
    CarType car = CarType::Traktor;
    Vector3Serializer position;
    std::shared_ptr<PlayerCar> first;
    std::shared_ptr<PlayerCar> again;  // the same object as first
    std::shared_ptr<PlayerCar> none;
    std::optional<PlayerTrailer> trailer;
    std::optional<PlayerTrailer> noTrailer;
    std::vector<std::int32_t> numbers;
    std::vector<std::string> words;
    std::vector<Vector3Serializer> emptyList;
    std::vector<std::shared_ptr<PlayerCar>> sharedCars;  // first, null, first
    nrbf::Array<std::optional<std::string>> names;
    nrbf::Array<float> floats;
    nrbf::Array<bool> bools;
    nrbf::Array<CarType> carTypes;
    nrbf::Array<std::uint8_t> bytes;
    nrbf::Array<std::shared_ptr<PlayerCar>> sparse;  // 300 slots, one car at the end
    nrbf::Array2D<std::int32_t> numberGrid;

    static void DescribeNrbf(nrbf::ClassMap<ValueKinds>& m);
};

/// The save's position and rotation records, member by member.
Vector3Serializer Vector(float x, float y, float z);
QuaternionSerializer Rotation(float x, float y, float z, float w);

GameData MakeGameData();
ValueKinds MakeValueKinds();

/// Why two samples differ, or empty when they match (identity of shared members included).
std::string Difference(const ValueKinds& actual, const ValueKinds& expected);

}  // namespace nrbf_test
