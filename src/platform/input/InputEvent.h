#pragma once
// One feeding call on the InputSystem, as a replay keeps it: which call, and its arguments.

#include <cstdint>
#include <string>

#include "platform/core/Math.h"

namespace farm {

/// The feeding calls, numbered as replay files store them: append only.
enum class InputEventKind : std::uint8_t {
    KeyPress = 0,  // name
    KeyRelease,    // name
    TouchBegin,    // code = finger, value.xy = position
    TouchMove,     // code = finger, value.xy
    TouchEnd,      // code = finger, value.xy
    TouchCancel,   // code = finger
    MouseMove,     // value.xy
    MousePress,    // code = button
    MouseRelease,  // code = button
    MouseScroll,   // value.x
    DeviceAxis,    // name, value.x
    Acceleration,  // value
    ScreenSize,    // value.xy = width, height
    Count
};

struct InputEvent {
    InputEventKind kind = InputEventKind::KeyPress;
    std::int32_t code = 0;
    Vector3 value{0, 0, 0};
    std::string name;  // a key or an axis

    bool operator==(const InputEvent&) const = default;
};

/// Told of every feeding call the InputSystem takes (a replay recorder).
class InputListener {
public:
    virtual ~InputListener() = default;
    virtual void Fed(const InputEvent& event) = 0;
};

}  // namespace farm
