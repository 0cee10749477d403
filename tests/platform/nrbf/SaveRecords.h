/*
 * Declares plain records that each tell the nrbf mapper their own name and members. An enum does
 * it through a free DescribeNrbf overload taking an EnumMap, a struct through a static
 * DescribeNrbf taking a ClassMap; both hand over a type name, and the structs then pair member
 * names with member pointers. The smaller records nest inside FieldInformation, GameData and
 * ValueKinds, so a change to one of them also reaches the larger ones. The save records compare
 * with a defaulted ==, while ValueKinds is compared through Difference, because == on a shared_ptr
 * would compare addresses and not cars.
 */
#pragma once

// The save file's records, declared for the serializer's tests, plus ValueKinds, which holds
// every value kind the save records do not (shared references, nulls, lists of primitives...).
// The C# twin of this file is interop/SaveRecords.cs (with ValueKinds in interop/NrbfInterop.cs);
// keep them in step.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/nrbf/NrbfArray.h"
#include "platform/nrbf/NrbfClassMap.h"

namespace nrbf_test {

// The values are written out and the underlying type is fixed at 32 bits, so reordering the names
// cannot change the number behind each one.
enum class CarType : std::int32_t { Traktor = 0, Harvester = 1, JCB = 2, MilkTruck = 3 };
enum class TraktorInstrumentType : std::int32_t {
    Harvester = 0,
    TukMaker = 1,
    PricepContainer = 2,
    JCB = 3,
    Mixer = 4
};
enum class FieldState : std::int32_t { PlantGrow = 0, ReadyToCutting = 1, ReadyToTukMake = 2, none = 3 };
enum class Agriculture : std::int32_t { Wheat = 0 };

// An enum cannot hold a static member function, so its description is a free overload chosen by
// the EnumMap argument. It has to stay in the enum's namespace, where argument-dependent lookup
// finds it through the template argument.
inline void DescribeNrbf(nrbf::EnumMap<CarType>& m) {
    // The list repeats every enumerator of the type; a new enumerator has to be added here as well
    // as above.
    m.Enum("CarType", {CarType::Traktor, CarType::Harvester, CarType::JCB, CarType::MilkTruck});
}
inline void DescribeNrbf(nrbf::EnumMap<TraktorInstrumentType>& m) {
    using T = TraktorInstrumentType;
    m.Enum("TraktorInstrumentType", {T::Harvester, T::TukMaker, T::PricepContainer, T::JCB, T::Mixer});
}
inline void DescribeNrbf(nrbf::EnumMap<FieldState>& m) {
    using S = FieldState;
    // The lower-case none is an ordinary enumerator with value 3, not a marker for a missing
    // state.
    m.Enum("FieldState", {S::PlantGrow, S::ReadyToCutting, S::ReadyToTukMake, S::none});
}
inline void DescribeNrbf(nrbf::EnumMap<Agriculture>& m) {
    m.Enum("Agriculture", {Agriculture::Wheat});
}

// The defaulted == compares floats exactly: 0 equals -0, and a NaN makes a vector unequal even to
// itself.
struct Vector3Serializer {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vector3Serializer&) const = default;

    static void DescribeNrbf(nrbf::ClassMap<Vector3Serializer>& m) {
        // Registered with Struct, as QuaternionSerializer is, where the other records use Class.
        m.Struct("Vector3Serializer");
        // Each call returns something that can be called again, which lets the pairs be chained.
        // The order follows the declaration.
        m("x", &Vector3Serializer::x)("y", &Vector3Serializer::y)("z", &Vector3Serializer::z);
    }
};

// A default value has w = 0, so it is not the identity rotation, which needs w = 1.
struct QuaternionSerializer {
    float x = 0, y = 0, z = 0, w = 0;
    bool operator==(const QuaternionSerializer&) const = default;

    static void DescribeNrbf(nrbf::ClassMap<QuaternionSerializer>& m) {
        using Q = QuaternionSerializer;
        m.Struct("QuaternionSerializer");
        m("x", &Q::x)("y", &Q::y)("z", &Q::z)("w", &Q::w);
    }
};

struct PlayerCar {
    CarType type = CarType::Traktor;
    std::int32_t engineUpgrade = 0, brakeUpgrade = 0, steerUpgrade = 0;
    float tankVolume = 0, MAXTANKVOLUME = 0, durability = 0, MAXDURABILITY = 0;
    std::int32_t _capacity = 0, _maxCapacity = 0, price = 0;
    bool bought = false, current = false;
    bool operator==(const PlayerCar&) const = default;

    static void DescribeNrbf(nrbf::ClassMap<PlayerCar>& m) {
        using C = PlayerCar;
        m.Class("PlayerCar");
        // The map receives the quoted name, not the C++ identifier. Renaming a C++ member is
        // harmless as long as the string stays; changing the string changes the described record.
        m("type", &C::type)("engineUpgrade", &C::engineUpgrade)("brakeUpgrade", &C::brakeUpgrade);
        m("steerUpgrade", &C::steerUpgrade)("tankVolume", &C::tankVolume)("MAXTANKVOLUME", &C::MAXTANKVOLUME);
        m("durability", &C::durability)("MAXDURABILITY", &C::MAXDURABILITY)("_capacity", &C::_capacity);
        m("_maxCapacity", &C::_maxCapacity)("price", &C::price)("bought", &C::bought)("current", &C::current);
    }
};

struct PlayerTrailer {
    TraktorInstrumentType type = TraktorInstrumentType::Harvester;
    std::int32_t price = 0;
    bool bought = false, current = false;
    // The two capacities come after the flags here but before price in PlayerCar, so the member
    // lists of the two records cannot be copied from one another.
    std::int32_t _capacity = 0, _maxCapacity = 0;
    bool operator==(const PlayerTrailer&) const = default;

    static void DescribeNrbf(nrbf::ClassMap<PlayerTrailer>& m) {
        using T = PlayerTrailer;
        m.Class("PlayerTrailer");
        m("type", &T::type)("price", &T::price)("bought", &T::bought)("current", &T::current);
        m("_capacity", &T::_capacity)("_maxCapacity", &T::_maxCapacity);
    }
};

struct FieldCellInformation {
    FieldState state = FieldState::PlantGrow;
    Agriculture agriculture = Agriculture::Wheat;
    float cellScaleY = 0;
    bool operator==(const FieldCellInformation&) const = default;

    static void DescribeNrbf(nrbf::ClassMap<FieldCellInformation>& m) {
        using F = FieldCellInformation;
        m.Class("FieldCellInformation");
        m("state", &F::state)("agriculture", &F::agriculture)("cellScaleY", &F::cellScaleY);
    }
};

struct FieldInformation {
    std::string fieldName;
    Agriculture type = Agriculture::Wheat;
    // Held directly and not in an optional, so a field has no separate state for a missing grid,
    // unlike the collections in GameData.
    nrbf::Array2D<FieldCellInformation> cells;
    bool bought = false;
    std::int32_t cutCells = 0, grownCells = 0, harvestedCells = 0, tuks = 0, CellsForTukemaker = 0,
                 HarvestedByTukemaker = 0;
    // The one number in these save records that does not start at 0; a default FieldInformation
    // therefore differs from one whose numbers were all cleared.
    float cellStep = 2;
    bool operator==(const FieldInformation&) const = default;

    static void DescribeNrbf(nrbf::ClassMap<FieldInformation>& m) {
        using F = FieldInformation;
        m.Class("FieldInformation");
        m("fieldName", &F::fieldName)("type", &F::type)("cells", &F::cells)("bought", &F::bought);
        m("cutCells", &F::cutCells)("grownCells", &F::grownCells)("harvestedCells", &F::harvestedCells);
        m("tuks", &F::tuks)("CellsForTukemaker", &F::CellsForTukemaker);
        m("HarvestedByTukemaker", &F::HarvestedByTukemaker)("cellStep", &F::cellStep);
    }
};

struct GameData {
    std::int32_t currentCar = 0, playerLevel = 0, missionLevel = 0, highestLevel = 0, steeringType = 0;
    std::int32_t tutorialCompleted = 0, tutorialCompletedLogging = 0, tutorialCompletedTow = 0;
    std::int32_t menuSteeringChoose = 0, seeds = 0, maxSeeds = 0, fertilizer = 0, maxFertilizer = 0,
                 kuhnState = 0;
    float kuhnLevelFilling = 0;
    std::int32_t kuhnFeedCount = 0, kuhnHayCount = 0, kuhnCount = 0;
    bool full = false, filling = false, feederFull = false;
    float feederLevelFilling = 0;
    bool feederFilling = false, milkStationFull = false;
    float milkStationLevelFilling = 0;
    bool milkStationFilling = false, milkTruckFull = false;
    float milkTruckLevelFilling = 0;
    // The collections from here on are optional, so a missing one and a present but empty one are
    // different values: == reports std::nullopt and an engaged empty container as unequal.
    std::optional<nrbf::Array<PlayerCar>> cars;
    std::optional<nrbf::Array<PlayerTrailer>> trailers;
    // Some collections are nrbf::Array and others std::vector. They are separate types to the
    // mapper's templates, so one should not be swapped for the other just because the elements
    // match.
    std::optional<std::vector<FieldInformation>> fields;
    std::optional<nrbf::Array<Vector3Serializer>> carPositions;
    std::optional<nrbf::Array<QuaternionSerializer>> carRotations;
    std::optional<std::vector<Vector3Serializer>> hayPositions;
    std::optional<std::vector<QuaternionSerializer>> hayRotations;
    std::optional<std::vector<Vector3Serializer>> cutGrassPositions;
    std::optional<std::vector<QuaternionSerializer>> cutGrassRotations;
    std::optional<std::vector<Vector3Serializer>> feedPositions;
    std::optional<std::vector<QuaternionSerializer>> feedRotations;
    std::optional<nrbf::Array<std::uint8_t>> fogOfWar;
    bool operator==(const GameData&) const = default;

    static void DescribeNrbf(nrbf::ClassMap<GameData>& m);
};

/// Every value kind the save records leave out. Not comparable with ==: its shared members are
/// compared by content and by identity in SamplesMatch.
struct ValueKinds {
    std::int32_t number = 0;
    std::int64_t big = 0;
    float ratio = 0;
    double precise = 0;
    bool flag = false;
    std::uint8_t small = 0;
    std::string text;
    // Pairs with missingText: an empty string and an absent string must stay distinguishable.
    std::string emptyText;
    std::optional<std::string> missingText;
    CarType car = CarType::Traktor;
    Vector3Serializer position;
    // Shared pointers let two members refer to one object, which plain members and optionals
    // cannot express.
    std::shared_ptr<PlayerCar> first;
    std::shared_ptr<PlayerCar> again;  // the same object as first
    std::shared_ptr<PlayerCar> none;
    std::optional<PlayerTrailer> trailer;
    std::optional<PlayerTrailer> noTrailer;
    std::vector<std::int32_t> numbers;
    std::vector<std::string> words;
    std::vector<Vector3Serializer> emptyList;
    std::vector<std::shared_ptr<PlayerCar>> sharedCars;  // first, null, first
    // The elements are optional, so single slots can be null while the array itself is present.
    nrbf::Array<std::optional<std::string>> names;
    nrbf::Array<float> floats;
    nrbf::Array<bool> bools;
    nrbf::Array<CarType> carTypes;
    nrbf::Array<std::uint8_t> bytes;
    nrbf::Array<std::shared_ptr<PlayerCar>> sparse;  // 300 slots, one car at the end
    // The only grid of primitives; the grid in FieldInformation holds class records.
    nrbf::Array2D<std::int32_t> numberGrid;

    static void DescribeNrbf(nrbf::ClassMap<ValueKinds>& m);
};

GameData MakeGameData();
// Returns a fresh object graph on each call, so cars are shared within one sample but never
// between two samples.
ValueKinds MakeValueKinds();

/// Why two samples differ, or empty when they match (identity of shared members included).
std::string Difference(const ValueKinds& actual, const ValueKinds& expected);

}  // namespace nrbf_test
