#pragma once
// The four quarters of the day-night cycle, in the order they follow each other.

#include <array>
#include <utility>

namespace farm {

enum class DayPhase { Night = 0, Dawn = 1, Day = 2, Dusk = 3 };
constexpr auto EnumNames(DayPhase) {
    return std::array{std::pair{DayPhase::Night, "Night"}, std::pair{DayPhase::Dawn, "Dawn"},
                      std::pair{DayPhase::Day, "Day"}, std::pair{DayPhase::Dusk, "Dusk"}};
}

}  // namespace farm
