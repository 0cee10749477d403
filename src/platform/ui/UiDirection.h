/*
 * Splits a direction into two separate questions, which axis it runs along and whether it runs
 * against that axis, so callers need not handle the four values one by one.
 */
#pragma once
// Which way a slider or scrollbar grows.

#include <array>
#include <utility>

namespace farm {

enum class UiDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
constexpr auto EnumNames(UiDirection) {
    return std::array{std::pair{UiDirection::LeftToRight, "LeftToRight"},
                      std::pair{UiDirection::RightToLeft, "RightToLeft"},
                      std::pair{UiDirection::BottomToTop, "BottomToTop"},
                      std::pair{UiDirection::TopToBottom, "TopToBottom"}};
}

inline bool IsVertical(UiDirection d) {
    return d == UiDirection::BottomToTop || d == UiDirection::TopToBottom;
}
// With x growing rightward and y upward, these two run against their axis.
inline bool IsReversed(UiDirection d) {
    return d == UiDirection::RightToLeft || d == UiDirection::TopToBottom;
}

}  // namespace farm
