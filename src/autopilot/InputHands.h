#pragma once
// The autopilot's hands: everything it does goes through the engine's input, as a player's
// gamepad, keyboard, mouse and fingers do. The pedal and steering are a gamepad's axes
// ("Vertical", "Horizontal"), the brake is the key bound to it (space unless rebound), buttons are clicked
// with the mouse at their middle (the UI's hit test decides what the click reaches) and taps are fingers.

#include <string_view>

#include "autopilot/DriveCommand.h"
#include "platform/core/Math.h"

namespace farm {
class InputSystem;
class SceneObject;
}  // namespace farm

namespace farm::autopilot {

class InputHands {
public:
    /// `input` must outlive the hands.
    explicit InputHands(InputSystem& input);
    InputHands(const InputHands&) = delete;
    InputHands& operator=(const InputHands&) = delete;

    void Drive(const DriveCommand& command);
    /// Hands off the wheel and feet off the pedals.
    void Release();
    /// A mouse click in the middle of a widget, between two frames.
    void Click(const SceneObject& widget);
    /// The mouse resting on a widget (a button that acts while the pointer is on it), or off
    /// every widget, at the screen's very corner.
    void PointAt(const SceneObject& widget);
    void PointAway();
    /// A finger's tap at a screen point (pixels from the lower-left corner).
    void Tap(Vector2 screen);
    /// A key pressed and released between two frames.
    void PressKey(const char* key);

    const DriveCommand& lastCommand() const { return _last; }

private:
    InputSystem& _input;
    DriveCommand _last;
    bool _braking = false;
    std::string_view _brakeKey;  // a name from the key table, which lasts
};

}  // namespace farm::autopilot
