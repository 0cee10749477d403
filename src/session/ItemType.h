#pragma once
// The player actions that tasks count. Task records store the integer value; scene data may also
// write the name.

#include <array>
#include <cstdint>
#include <utility>

namespace farm {

enum class ItemType : std::int32_t {
    No = 0,  // nothing to count: the task ends at a place
    Harvest = 1,
    MakeTuk = 2,
    FeedBought = 3,
    MixerToField = 4,
    FeedToMixer = 5,
    TukToMixer = 6,
    MixerToFeeder = 7,
    TakeMilk = 8,
    SoldMilk = 9,
    Refuel = 10,
    Repaired = 11,
    DeliveredToHomeStore = 12,
};

inline constexpr int kItemTypeCount = 13;  // No included

constexpr auto EnumNames(ItemType) {
    using I = ItemType;
    return std::array{std::pair{I::No, "No"},
                      std::pair{I::Harvest, "Harvest"},
                      std::pair{I::MakeTuk, "MakeTuk"},
                      std::pair{I::FeedBought, "FeedBought"},
                      std::pair{I::MixerToField, "MixerToField"},
                      std::pair{I::FeedToMixer, "FeedToMixer"},
                      std::pair{I::TukToMixer, "TukToMixer"},
                      std::pair{I::MixerToFeeder, "MixerToFeeder"},
                      std::pair{I::TakeMilk, "TakeMilk"},
                      std::pair{I::SoldMilk, "SoldMilk"},
                      std::pair{I::Refuel, "Refuel"},
                      std::pair{I::Repaired, "Repaired"},
                      std::pair{I::DeliveredToHomeStore, "DeliveredToHomeStore"}};
}

/// True for the kinds that have a counter (everything but No, and nothing out of range).
constexpr bool HasCounter(ItemType item) {
    const auto value = static_cast<std::int32_t>(item);
    return value >= 1 && value < kItemTypeCount;
}

}  // namespace farm
