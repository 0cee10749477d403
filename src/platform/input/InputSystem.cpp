/*
 * Turns fed input calls into state that game code polls for one frame. A feeding call is told to
 * the listener, then changes the held, down and up sets, the touch list or the mouse; finger and
 * mouse changes are also raised at once through pointerChanged. Fingers can drive mouse button 0,
 * and the real left button can appear as a touch, with a flag that keeps one from echoing into the
 * other. OnEndOfFrame must run once after the game has read the frame: it clears what lasts one
 * frame and keeps what is held.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace farm {
namespace {

// Each way along a key axis: an arrow, and the key of an action the player may rebind.
struct KeyAxis {
    // The axis name as passed to GetAxis.
    std::string_view name;
    // The arrow is fixed, while the action is looked up in the bindings on each read, so a rebound
    // key counts at once.
    std::string_view negativeArrow, negativeAction;
    std::string_view positiveArrow, positiveAction;
};
constexpr KeyAxis kKeyAxes[] = {
    {"Horizontal", "left", "steer_left", "right", "steer_right"},
    {"Vertical", "down", "reverse", "up", "accelerate"},
};
// Axes that GetAxis computes without keys. HasAxis checks this list, so the names must match the
// ones compared in GetAxis.
constexpr std::string_view kOtherAxes[] = {"Mouse X", "Mouse Y", "Mouse ScrollWheel", "Tilt"};
// Axis units per pixel: 5 pixels in a frame give 0.5, and 10 or more reach the clamp at 1.
constexpr float kMouseAxisSensitivity = 0.1f;

}  // namespace

InputSystem::InputSystem() {
    _touches.reserve(16);
}

InputSystem* InputSystem::Current() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Service<InputSystem>() : nullptr;
}

// ---- keys ----------------------------------------------------------------------------------------

int InputSystem::KeyOrReport(std::string_view name) const {
    // Logs on each failed lookup, so polling a wrong name every frame logs every frame.
    const int key = KeyIndex(name);
    if (key < 0) Log::Error("Input: no key is named \"" + std::string(name) + "\"");
    return key;
}

bool InputSystem::PressKey(std::string_view name) {
    if (!_feedEnabled) return false;
    const int key = KeyOrReport(name);
    if (key < 0) return false;
    // Told after the name is known to be a key but before the state changes; a repeated press of a
    // held key is told too.
    Tell(InputEventKind::KeyPress, 0, {}, name);
    // Only the change from up to held counts as going down. Repeated presses of a held key, as
    // from keyboard auto-repeat, don't set it again.
    if (!_held[static_cast<size_t>(key)]) _down.set(static_cast<size_t>(key));
    _held.set(static_cast<size_t>(key));
    return true;
}

bool InputSystem::ReleaseKey(std::string_view name) {
    if (!_feedEnabled) return false;
    const int key = KeyOrReport(name);
    if (key < 0) return false;
    Tell(InputEventKind::KeyRelease, 0, {}, name);
    // A release without a press leaves no trace. A press and release between two frame ends set
    // both _down and _up, so a quick tap isn't lost although the key no longer reads as held.
    if (_held[static_cast<size_t>(key)]) _up.set(static_cast<size_t>(key));
    _held.reset(static_cast<size_t>(key));
    return true;
}

bool InputSystem::GetAction(std::string_view action) const {
    // An unknown or unbound action gives -1 and reads false with nothing logged, unlike a wrong
    // key name in GetKey.
    const int key = bindings.KeyIndexOf(action);
    return key >= 0 && _held[static_cast<size_t>(key)];
}
bool InputSystem::GetActionDown(std::string_view action) const {
    const int key = bindings.KeyIndexOf(action);
    return key >= 0 && _down[static_cast<size_t>(key)];
}

std::string_view InputSystem::FirstKeyDown() const {
    if (_down.none()) return {};
    // Takes the lowest key index, not the key pressed earliest.
    for (int key = 0; key < kKeyCount; ++key)
        if (_down[static_cast<size_t>(key)]) return KeyName(key);
    return {};
}

bool InputSystem::GetKey(std::string_view name) const {
    const int key = KeyOrReport(name);
    return key >= 0 && _held[static_cast<size_t>(key)];
}
bool InputSystem::GetKeyDown(std::string_view name) const {
    const int key = KeyOrReport(name);
    return key >= 0 && _down[static_cast<size_t>(key)];
}
bool InputSystem::GetKeyUp(std::string_view name) const {
    const int key = KeyOrReport(name);
    return key >= 0 && _up[static_cast<size_t>(key)];
}

// ---- touches -------------------------------------------------------------------------------------

Touch* InputSystem::FindTouch(int fingerId) {
    // Finished touches stay in the list until the frame ends, so they are skipped here: a finger
    // that lifts and lands again within one frame gets a second entry. The pointer returned is
    // good only until _touches next grows or is erased from.
    for (Touch& t : _touches)
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            return &t;
    return nullptr;
}

void InputSystem::BeginTouch(int fingerId, Vector2 position) {
    if (!_feedEnabled) return;
    if (fingerId < 0) {
        Log::Error("Input: finger ids start at 0 (got " + std::to_string(fingerId) + ")");
        return;
    }
    // A second begin for a finger that is still down counts as a move. MoveTouch does its own
    // telling, so the listener hears TouchMove and not TouchBegin.
    if (FindTouch(fingerId)) {
        MoveTouch(fingerId, position);
        return;
    }
    Tell(InputEventKind::TouchBegin, fingerId, {position, 0});
    _touches.push_back({fingerId, TouchPhase::Began, position, {0, 0}, 1});
    pointerChanged.Invoke(PointerSample{fingerId, PointerAction::Press, position, {0, 0}, true});
    // One finger at a time drives the mouse, and only if button 0 is free. With fingers 0 and 1
    // down, 0 drives; when it lifts, 1 doesn't take over, and the next finger to land does. The
    // value -2 means no finger, since real ids start at 0.
    if (simulateMouseWithTouches && _mouseFollowsFinger == -2 && !(_mouseHeld & 1u)) {
        _mouseFollowsFinger = fingerId;
        _mouseDelta += position - _mousePosition;
        _mousePosition = position;
        // Marked as coming from a touch, so it makes no mouse touch and no second pointer event
        // for the same finger.
        SetMouseButton(0, true, true);
    }
}

void InputSystem::MoveTouch(int fingerId, Vector2 position) {
    if (!_feedEnabled) return;
    Touch* t = FindTouch(fingerId);
    if (!t) return;  // a finger we never saw begin: nothing to move
    Tell(InputEventKind::TouchMove, fingerId, {position, 0});
    const Vector2 delta = position - t->position;
    // Moves add up over the frame: two moves of 3 and 4 pixels along x leave a deltaPosition of 7,
    // while each pointer event carries its own step.
    t->deltaPosition += delta;
    t->position = position;
    // A touch that begins and moves in the same frame stays Began, or the game would miss its
    // start.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    pointerChanged.Invoke(PointerSample{fingerId, PointerAction::Move, position, delta, true});
    if (_mouseFollowsFinger == fingerId) {
        _mouseDelta += delta;
        _mousePosition = position;
    }
}

void InputSystem::EndTouch(int fingerId, Vector2 position) {
    if (!_feedEnabled) return;
    Touch* t = FindTouch(fingerId);
    if (!t) return;
    Tell(InputEventKind::TouchEnd, fingerId, {position, 0});
    t->deltaPosition += position - t->position;
    t->position = position;
    // The entry stays so the game can read Ended for this frame; OnEndOfFrame removes it.
    t->phase = TouchPhase::Ended;
    pointerChanged.Invoke(PointerSample{fingerId, PointerAction::Release, position, {0, 0}, false});
    if (_mouseFollowsFinger == fingerId) {
        _mousePosition = position;
        // The button goes up before the finger is forgotten. The release can be read through
        // GetMouseButtonUp until the frame ends.
        SetMouseButton(0, false, true);
        _mouseFollowsFinger = -2;
    }
}

void InputSystem::CancelTouch(int fingerId) {
    if (!_feedEnabled) return;
    Touch* t = FindTouch(fingerId);
    if (!t) return;
    Tell(InputEventKind::TouchCancel, fingerId);
    t->phase = TouchPhase::Canceled;
    // A cancel brings no position, so the last known one is sent.
    pointerChanged.Invoke(PointerSample{fingerId, PointerAction::Cancel, t->position, {0, 0}, false});
    if (_mouseFollowsFinger == fingerId) {
        SetMouseButton(0, false, true);
        _mouseFollowsFinger = -2;
    }
}

int InputSystem::touchCount() const {
    // The mouse touch is kept outside _touches and counts as one more, after the fingers.
    return static_cast<int>(_touches.size()) + (mouseAsTouch && _mouseTouchActive ? 1 : 0);
}

Touch InputSystem::GetTouch(int index) const {
    if (index >= 0 && static_cast<size_t>(index) < _touches.size())
        return _touches[static_cast<size_t>(index)];
    // The index just past the fingers is the mouse touch: with two fingers down it is index 2. The
    // condition must match the one in touchCount().
    if (index == static_cast<int>(_touches.size()) && mouseAsTouch && _mouseTouchActive) return _mouseTouch;
    return {};
}

// ---- mouse ---------------------------------------------------------------------------------------

void InputSystem::MoveMouse(Vector2 position) {
    if (!_feedEnabled) return;
    Tell(InputEventKind::MouseMove, 0, {position, 0});
    const Vector2 delta = position - _mousePosition;
    _mouseDelta += delta;
    _mousePosition = position;
    // An ended mouse touch keeps the position of its release while the mouse moves on.
    if (_mouseTouchActive && _mouseTouch.phase != TouchPhase::Ended) {
        _mouseTouch.deltaPosition += delta;
        _mouseTouch.position = position;
        if (_mouseTouch.phase != TouchPhase::Began) _mouseTouch.phase = TouchPhase::Moved;
    }
    // Raised with no button held as well, so the UI can follow a hovering mouse; the last field
    // tells whether the left button is down.
    pointerChanged.Invoke(
        PointerSample{kMouseFingerId, PointerAction::Move, position, delta, (_mouseHeld & 1u) != 0});
}

void InputSystem::SetMouseButton(int button, bool pressed, bool fromTouch) {
    // Checked before the shift below; the three masks use bits 0 to 2.
    if (button < 0 || button > 2) {
        Log::Error("Input: mouse buttons are 0, 1 and 2 (got " + std::to_string(button) + ")");
        return;
    }
    const unsigned bit = 1u << button;
    // Pressing a held button or releasing a free one does nothing, so _mouseDown and _mouseUp mark
    // real changes.
    if (pressed == ((_mouseHeld & bit) != 0)) return;
    if (pressed) {
        _mouseHeld |= bit;
        _mouseDown |= bit;
    } else {
        _mouseHeld &= ~bit;
        _mouseUp |= bit;
    }
    // Buttons 1 and 2 make no touch or pointer event. For a finger, BeginTouch, EndTouch and
    // CancelTouch have already raised the event under its own id.
    if (button != 0 || fromTouch) return;
    // The real mouse: a touch of its own and a UI pointer.
    if (pressed) {
        _mouseTouch = {kMouseFingerId, TouchPhase::Began, _mousePosition, {0, 0}, 1};
        // Stays set after the release until the frame ends, so the Ended phase can be read.
        _mouseTouchActive = true;
    } else if (_mouseTouchActive) {
        _mouseTouch.phase = TouchPhase::Ended;
    }
    pointerChanged.Invoke(PointerSample{kMouseFingerId,
                                        pressed ? PointerAction::Press : PointerAction::Release,
                                        _mousePosition,
                                        {0, 0},
                                        pressed});
}

void InputSystem::PressMouseButton(int button) {
    if (!_feedEnabled) return;
    Tell(InputEventKind::MousePress, button);
    SetMouseButton(button, true, false);
}
void InputSystem::ReleaseMouseButton(int button) {
    if (!_feedEnabled) return;
    Tell(InputEventKind::MouseRelease, button);
    SetMouseButton(button, false, false);
}
void InputSystem::ScrollMouse(float delta) {
    if (!_feedEnabled) return;
    Tell(InputEventKind::MouseScroll, 0, {delta, 0, 0});
    // Several wheel events in one frame add up.
    _scroll += delta;
}

bool InputSystem::GetMouseButton(int button) const {
    // The shift binds before the &: button 2 with _mouseHeld 4 gives 4 >> 2 & 1 = 1.
    return button >= 0 && button < 3 && (_mouseHeld >> button & 1u);
}
bool InputSystem::GetMouseButtonDown(int button) const {
    return button >= 0 && button < 3 && (_mouseDown >> button & 1u);
}
bool InputSystem::GetMouseButtonUp(int button) const {
    return button >= 0 && button < 3 && (_mouseUp >> button & 1u);
}

// ---- axes ----------------------------------------------------------------------------------------

void InputSystem::SetAxisIn(std::vector<NamedAxis>& list, std::string_view axis, float value) {
    // Lists are searched in order and hold one entry per name, as a known axis is overwritten in
    // place.
    for (NamedAxis& a : list)
        if (a.name == axis) {
            a.value = value;
            return;
        }
    list.push_back({std::string(axis), value});
}

float InputSystem::AxisIn(const std::vector<NamedAxis>& list, std::string_view axis, bool* found) {
    // Sets *found on a match but doesn't clear it otherwise, so callers can pass one flag through
    // several lookups.
    for (const NamedAxis& a : list)
        if (a.name == axis) {
            *found = true;
            return a.value;
        }
    return 0;
}

void InputSystem::SetDeviceAxis(std::string_view axis, float value) {
    if (!_feedEnabled) return;
    Tell(InputEventKind::DeviceAxis, 0, {value, 0, 0}, axis);
    SetAxisIn(_deviceAxes, axis, value);
}

void InputSystem::SetAcceleration(Vector3 acceleration) {
    if (!_feedEnabled) return;
    Tell(InputEventKind::Acceleration, 0, acceleration);
    _acceleration = acceleration;
    // Stays set from the first report on; the starting value of _acceleration doesn't count as
    // one.
    _accelerometer = true;
}
void InputSystem::SetVirtualAxis(std::string_view axis, float value) {
    // Not gated by _feedEnabled and not told to the listener, unlike SetDeviceAxis.
    SetAxisIn(_virtualAxes, axis, value);
}

bool InputSystem::HasAxis(std::string_view axis) const {
    for (const KeyAxis& k : kKeyAxes)
        if (k.name == axis) return true;
    for (std::string_view other : kOtherAxes)
        if (other == axis) return true;
    // A device or virtual axis exists once it has been written, even with the value 0. Asking here
    // logs nothing, whereas GetAxis logs an unknown name.
    bool found = false;
    AxisIn(_deviceAxes, axis, &found);
    AxisIn(_virtualAxes, axis, &found);
    return found;
}

float InputSystem::GetAxis(std::string_view axis) const {
    bool known = false;
    float value = 0;
    for (const KeyAxis& k : kKeyAxes) {
        if (k.name != axis) continue;
        known = true;
        const int negative = bindings.KeyIndexOf(k.negativeAction);
        const int positive = bindings.KeyIndexOf(k.positiveAction);
        // The arrow and the action key count once together, and opposite directions cancel to 0.
        // The arrow index is used unchecked, so arrows in kKeyAxes must be valid key names; the
        // action's key may be -1 when unbound.
        if (_held[static_cast<size_t>(KeyIndex(k.negativeArrow))] ||
            (negative >= 0 && _held[size_t(negative)]))
            value -= 1;
        if (_held[static_cast<size_t>(KeyIndex(k.positiveArrow))] ||
            (positive >= 0 && _held[size_t(positive)]))
            value += 1;
    }
    if (axis == "Mouse X") known = true, value += _mouseDelta.x * kMouseAxisSensitivity;
    if (axis == "Mouse Y")
        known = true, value += _mouseDelta.y * kMouseAxisSensitivity * (invertLook ? -1.0f : 1.0f);
    if (axis == "Mouse ScrollWheel") known = true, value += _scroll;
    if (axis == "Tilt") known = true, value += _acceleration.x;
    // Added to the built-in value, not replacing it: the left arrow at -1 and a stick at 0.3 give
    // -0.7.
    value += AxisIn(_deviceAxes, axis, &known);
    value += AxisIn(_virtualAxes, axis, &known);
    if (!known) {
        Log::Error("Input: no axis is named \"" + std::string(axis) + "\"");
        return 0;
    }
    // Clamped after summing: a key at 1 and a stick at 0.5 give 1.
    return std::clamp(value, -1.0f, 1.0f);
}

// ---- screen and frame ----------------------------------------------------------------------------

void InputSystem::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Input: screen size must be positive (got " + std::to_string(width) + " x " +
                   std::to_string(height) + ")");
        return;
    }
    // The sizes travel as floats and Apply casts them back; whole numbers up to 16777216 survive
    // that exactly.
    Tell(InputEventKind::ScreenSize, 0, {float(width), float(height), 0});
    _screenWidth = width;
    _screenHeight = height;
}

void InputSystem::Apply(const InputEvent& e) {
    // Kinds that carry no position ignore this.
    const Vector2 at{e.value.x, e.value.y};
    switch (e.kind) {
        // Goes through the public feeding calls, so a replayed event passes the same checks,
        // raises the same pointer events and is told to a listener if one is set.
        case InputEventKind::KeyPress:
            PressKey(e.name);
            break;
        case InputEventKind::KeyRelease:
            ReleaseKey(e.name);
            break;
        case InputEventKind::TouchBegin:
            BeginTouch(e.code, at);
            break;
        case InputEventKind::TouchMove:
            MoveTouch(e.code, at);
            break;
        case InputEventKind::TouchEnd:
            EndTouch(e.code, at);
            break;
        case InputEventKind::TouchCancel:
            CancelTouch(e.code);
            break;
        case InputEventKind::MouseMove:
            MoveMouse(at);
            break;
        case InputEventKind::MousePress:
            PressMouseButton(e.code);
            break;
        case InputEventKind::MouseRelease:
            ReleaseMouseButton(e.code);
            break;
        case InputEventKind::MouseScroll:
            ScrollMouse(e.value.x);
            break;
        case InputEventKind::DeviceAxis:
            SetDeviceAxis(e.name, e.value.x);
            break;
        case InputEventKind::Acceleration:
            SetAcceleration(e.value);
            break;
        case InputEventKind::ScreenSize:
            SetScreenSize(int(e.value.x), int(e.value.y));
            break;
        case InputEventKind::Count:
            break;
    }
}

void InputSystem::OnEndOfFrame() {
    // Waiting until here keeps the keyboard taken for the rest of the frame in which it was given
    // back. TakeKeyboard called again before this point cancels the return.
    if (_keyboardGivenBack) _keyboardTaken = _keyboardGivenBack = false;
    _down.reset();
    _up.reset();
    // Must come before the loop below, which would turn finished touches into Stationary ones that
    // stay in the list.
    std::erase_if(_touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : _touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    if (_mouseTouchActive) {
        // Checks for Ended before the phase is overwritten on the next line.
        if (_mouseTouch.phase == TouchPhase::Ended) _mouseTouchActive = false;
        _mouseTouch.phase = TouchPhase::Stationary;
        _mouseTouch.deltaPosition = {0, 0};
    }
    // Only the edges and the frame's sums are cleared; _mouseHeld, the mouse position and the axis
    // values carry over.
    _mouseDown = _mouseUp = 0;
    _mouseDelta = {0, 0};
    _scroll = 0;
}

}  // namespace farm
