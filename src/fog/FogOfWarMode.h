#pragma once
// Which world plane the fog grid lies in, and so which physics its obstacles use.

#include <array>
#include <utility>

namespace farm {

enum class FogOfWarMode { Mode2D = 0, Mode3D = 1 };
constexpr auto EnumNames(FogOfWarMode) {
    return std::array{std::pair{FogOfWarMode::Mode2D, "Mode2D"}, std::pair{FogOfWarMode::Mode3D, "Mode3D"}};
}

}  // namespace farm
