/*
 * Names the nine text positions and pairs each with its string.
 */
#pragma once
// Where text sits in its box: shared by screen texts and 3D texts.

#include <array>
#include <utility>

namespace farm {

// Each value is row * 3 + column, with rows counted from the top and columns from the left:
// LowerCenter is 2 * 3 + 1 = 7.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};
// The unnamed parameter only selects this overload by its type.
constexpr auto EnumNames(TextAnchor) {
    using A = TextAnchor;
    return std::array{std::pair{A::UpperLeft, "UpperLeft"},       std::pair{A::UpperCenter, "UpperCenter"},
                      std::pair{A::UpperRight, "UpperRight"},     std::pair{A::MiddleLeft, "MiddleLeft"},
                      std::pair{A::MiddleCenter, "MiddleCenter"}, std::pair{A::MiddleRight, "MiddleRight"},
                      std::pair{A::LowerLeft, "LowerLeft"},       std::pair{A::LowerCenter, "LowerCenter"},
                      std::pair{A::LowerRight, "LowerRight"}};
}

}  // namespace farm
