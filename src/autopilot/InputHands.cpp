#include "autopilot/InputHands.h"

#include "platform/core/SceneObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace farm::autopilot {
namespace {
constexpr int kTapFinger = 7;  // a finger of its own, clear of a person's first fingers
}

InputHands::InputHands(InputSystem& input) : _input(input) {
    EventSystem::current();  // the UI listens to pointers from the first click on
}

void InputHands::Drive(const DriveCommand& command) {
    _input.SetDeviceAxis("Vertical", command.throttle);
    _input.SetDeviceAxis("Horizontal", command.steer);
    if (command.brake != _braking) {
        // The key the player bound to the brake; the one pressed is the one let go.
        if (command.brake) _brakeKey = _input.bindings.KeyOf("brake");
        if (!_brakeKey.empty()) command.brake ? _input.PressKey(_brakeKey) : _input.ReleaseKey(_brakeKey);
        _braking = command.brake;
    }
    _last = command;
}

void InputHands::Release() {
    // Passing through Drive keeps `_braking` and `_last` in step with the input.
    Drive(DriveCommand{});
}

void InputHands::Click(const SceneObject& widget) {
    const UiFrame frame = FrameOf(widget);
    const Vector2 middle = frame.ToScreen(frame.min + frame.size * 0.5f);
    // The pointer moves first, so the press lands on the widget and not where the mouse last
    // rested.
    _input.MoveMouse(middle);
    _input.PressMouseButton(0);
    _input.ReleaseMouseButton(0);
}

void InputHands::PointAt(const SceneObject& widget) {
    const UiFrame frame = FrameOf(widget);
    _input.MoveMouse(frame.ToScreen(frame.min + frame.size * 0.5f));
}

void InputHands::PointAway() {
    _input.MoveMouse({1, 1});
}

void InputHands::Tap(Vector2 screen) {
    _input.BeginTouch(kTapFinger, screen);
    _input.EndTouch(kTapFinger, screen);
}

void InputHands::PressKey(const char* key) {
    _input.PressKey(key);
    _input.ReleaseKey(key);
}

}  // namespace farm::autopilot
