#pragma once
// Whether a player could press a button now, for keys that stand in for a pointer: it takes
// clicks, it is drawn, and nothing laid over it (a window) would take a click at its middle.

#include "platform/core/Math.h"

namespace farm {

class Button;

/// Interactable and drawn on screen.
bool IsPressable(const Button* button);
/// Pressable, and a click at its middle would land on it.
bool IsWithinReach(const Button* button);
/// The middle of the button on screen, in pixels.
Vector2 ScreenMiddle(const Button& button);

}  // namespace farm
