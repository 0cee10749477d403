#pragma once
// Enumerations shared by the whole game. Their integer values are stored in the save file and
// their names are used in scene data.

#include <array>
#include <cstdint>
#include <utility>

#include "platform/nrbf/NrbfFwd.h"

namespace farm {

enum class CarType : std::int32_t { Traktor = 0, Harvester = 1, JCB = 2, MilkTruck = 3 };
enum class TraktorInstrumentType : std::int32_t {
    Harvester = 0,
    TukMaker = 1,
    PricepContainer = 2,
    JCB = 3,
    Mixer = 4
};
enum class GameRegime : std::int32_t { Missions = 0, Free = 1 };

constexpr auto EnumNames(CarType) {
    return std::array{std::pair{CarType::Traktor, "Traktor"}, std::pair{CarType::Harvester, "Harvester"},
                      std::pair{CarType::JCB, "JCB"}, std::pair{CarType::MilkTruck, "MilkTruck"}};
}
constexpr auto EnumNames(TraktorInstrumentType) {
    using T = TraktorInstrumentType;
    return std::array{std::pair{T::Harvester, "Harvester"}, std::pair{T::TukMaker, "TukMaker"},
                      std::pair{T::PricepContainer, "PricepContainer"}, std::pair{T::JCB, "JCB"},
                      std::pair{T::Mixer, "Mixer"}};
}
constexpr auto EnumNames(GameRegime) {
    return std::array{std::pair{GameRegime::Missions, "Missions"}, std::pair{GameRegime::Free, "Free"}};
}

void DescribeNrbf(nrbf::EnumMap<CarType>& m);
void DescribeNrbf(nrbf::EnumMap<TraktorInstrumentType>& m);

}  // namespace farm
