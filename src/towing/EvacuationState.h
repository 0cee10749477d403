#pragma once
// Whether a towable car hangs on the tow truck's fork.

#include <array>
#include <utility>

namespace farm {

enum class EvacuationState { Coupled = 0, Decoupled = 1 };
constexpr auto EnumNames(EvacuationState) {
    return std::array{std::pair{EvacuationState::Coupled, "Coupled"},
                      std::pair{EvacuationState::Decoupled, "Decoupled"}};
}

}  // namespace farm
