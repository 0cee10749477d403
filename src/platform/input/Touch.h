#pragma once
// One finger on the screen, as game code reads it. Screen positions are pixels from the lower-left
// corner of the window, y up.

#include <array>
#include <utility>

#include "platform/core/Math.h"

namespace farm {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

constexpr auto EnumNames(TouchPhase) {
    return std::array{std::pair{TouchPhase::Began, "Began"}, std::pair{TouchPhase::Moved, "Moved"},
                      std::pair{TouchPhase::Stationary, "Stationary"}, std::pair{TouchPhase::Ended, "Ended"},
                      std::pair{TouchPhase::Canceled, "Canceled"}};
}

/// The mouse shows up as this finger when it is treated as a touch (and as this pointer in the UI).
inline constexpr int kMouseFingerId = -1;

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0, 0};
    /// Movement since the previous frame.
    Vector2 deltaPosition{0, 0};
    int tapCount = 1;
};

/// A change of one pointer (finger or mouse), handed to the UI as it is fed.
enum class PointerAction { Press, Move, Release, Cancel };

struct PointerSample {
    int pointerId = 0;
    PointerAction action = PointerAction::Move;
    Vector2 position{0, 0};
    Vector2 delta{0, 0};
    /// For moves: whether the pointer is pressed (a hovering mouse is not).
    bool pressed = false;
};

}  // namespace farm
