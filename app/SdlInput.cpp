/*
 * Translates SDL events into calls on the InputSystem, with Handle as the way in for events. Keys
 * and controller buttons both end in PressKey and ReleaseKey, which share one list of held names;
 * mouse buttons have a bit mask and fingers a table of slots. These records let a release through
 * only when its press was passed on, and they tell ReleaseAll what to let go of. SetSizes must
 * follow the window, since pointer positions are scaled by the sizes it stored.
 */
#include "SdlInput.h"

#include <algorithm>
#include <cmath>

#include "SdlKeyNames.h"
#include "platform/input/InputSystem.h"

namespace farm {
namespace {

/// Stick travel ignored around the centre (worn sticks drift).
constexpr float kStickDeadZone = 0.15f;

// Maps raw travel to -1..1 with the dead zone cut out and the rest stretched, so the value grows
// from 0 at the zone's edge instead of jumping to 0.15. Raw 16384 is about 0.5 and gives (0.5 -
// 0.15) / 0.85, about 0.41. The clamp is for -32768, which would otherwise fall just below -1.
float StickValue(Sint16 raw) {
    const float v = std::clamp(float(raw) / 32767.0f, -1.0f, 1.0f);
    if (std::abs(v) < kStickDeadZone) return 0;
    return std::copysign((std::abs(v) - kStickDeadZone) / (1 - kStickDeadZone), v);
}

// The numbers double as bit positions in _heldButtons; -1 marks a button that Handle drops.
int MouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

/// Controller buttons that stand for keys the game reads.
std::string_view ButtonKey(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "space";
        case SDL_CONTROLLER_BUTTON_Y:
            return "c";
        case SDL_CONTROLLER_BUTTON_START:
            return "escape";
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "right";
        default:
            return {};
    }
}

}  // namespace

// SDL must still be running here, as the handles are closed through it.
SdlInput::~SdlInput() {
    for (SDL_GameController* c : _controllers) SDL_GameControllerClose(c);
    if (_accelerometer) SDL_SensorClose(_accelerometer);
}

// The floor of 1 keeps FromWindow from dividing by zero when a window reports no size.
void SdlInput::SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    _windowWidth = std::max(1, windowWidth);
    _windowHeight = std::max(1, windowHeight);
    _pixelWidth = std::max(1, pixelWidth);
    _pixelHeight = std::max(1, pixelHeight);
}

// Scales window units to pixels and flips y. With a 1280x720 window on a 2560x1440 drawable, (100,
// 50) becomes (200, 1340).
Vector2 SdlInput::FromWindow(float x, float y) const {
    const float sx = float(_pixelWidth) / float(_windowWidth),
                sy = float(_pixelHeight) / float(_windowHeight);
    return {x * sx, float(_pixelHeight) - y * sy};
}

// SDL gives touches as shares of the window from 0 to 1, so the window size plays no part: (0.25,
// 0.25) on 1280x720 pixels is (320, 540).
Vector2 SdlInput::FromTouch(float x, float y) const {
    return {x * float(_pixelWidth), (1.0f - y) * float(_pixelHeight)};
}

// Gives each finger a small index that stays the same until it lifts. A known finger is looked for
// first, so asking twice never takes two slots; -1 means unknown, or with `create` that all ten
// are taken.
int SdlInput::FingerSlot(SDL_FingerID finger, bool create) {
    for (int i = 0; i < kMaxFingers; ++i)
        if (_fingerUsed[size_t(i)] && _fingers[size_t(i)] == finger) return i;
    if (!create) return -1;
    for (int i = 0; i < kMaxFingers; ++i)
        if (!_fingerUsed[size_t(i)]) {
            _fingerUsed[size_t(i)] = true;
            _fingers[size_t(i)] = finger;
            return i;
        }
    return -1;
}

// A name already held is not pressed again, even when keyboard and controller both send it. The
// list keeps views, not copies, so the characters of a name must outlive the hold.
void SdlInput::PressKey(std::string_view name, InputSystem& input) {
    if (name.empty() || std::find(_heldKeys.begin(), _heldKeys.end(), name) != _heldKeys.end()) return;
    _heldKeys.push_back(name);
    input.PressKey(name);
}

void SdlInput::ReleaseKey(std::string_view name, InputSystem& input) {
    auto it = std::find(_heldKeys.begin(), _heldKeys.end(), name);
    // Not held means the press was never passed on or ReleaseAll has already undone it.
    if (it == _heldKeys.end()) return;
    _heldKeys.erase(it);
    input.ReleaseKey(name);
}

void SdlInput::HandleKey(const SDL_KeyboardEvent& key, InputSystem& input) {
    if (key.repeat) return;
    const std::string_view name = EngineKeyName(key.keysym.sym);
    if (key.type == SDL_KEYDOWN)
        PressKey(name, input);
    else
        ReleaseKey(name, input);
}

void SdlInput::HandleController(const SDL_Event& e, InputSystem& input) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device `which` is an index to open; for a removed one, below, it is the
            // instance id, hence the different lookup.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) _controllers.push_back(c);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            for (auto it = _controllers.begin(); it != _controllers.end(); ++it)
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == e.cdevice.which) {
                    SDL_GameControllerClose(*it);
                    _controllers.erase(it);
                    // An unplugged stick sends no further motion, so the axes are brought back to
                    // rest here.
                    input.SetDeviceAxis("Horizontal", 0);
                    input.SetDeviceAxis("Vertical", 0);
                    // The erase has invalidated the iterator, so the loop must end here.
                    break;
                }
            break;
        case SDL_CONTROLLERAXISMOTION: {
            const float v = StickValue(e.caxis.value);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) input.SetDeviceAxis("Horizontal", v);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) _stickY = -v;  // SDL's y points down
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) _triggerLeft = std::max(v, 0.0f);
            // Triggers pass through StickValue too, so a light touch under 15% counts as none.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) _triggerRight = std::max(v, 0.0f);
            // Triggers drive like pedals; the stick serves controllers without them.
            const float pedals = _triggerRight - _triggerLeft;
            // The stronger of the two wins and a tie goes to the stick: right trigger 0.8 and left
            // 0.1 make 0.7, which beats a stick at 0.5.
            input.SetDeviceAxis("Vertical", std::abs(pedals) > std::abs(_stickY) ? pedals : _stickY);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
            PressKey(ButtonKey(e.cbutton.button), input);
            break;
        case SDL_CONTROLLERBUTTONUP:
            ReleaseKey(ButtonKey(e.cbutton.button), input);
            break;
        default:
            break;
    }
}

void SdlInput::OpenAccelerometer() {
    // Set before the search, so a machine without a sensor is not searched again at each event.
    _sensorsLooked = true;
    for (int i = 0; i < SDL_NumSensors() && !_accelerometer; ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) _accelerometer = SDL_SensorOpen(i);
}

bool SdlInput::Handle(const SDL_Event& e, InputSystem& input) {
    if (!_sensorsLooked) OpenAccelerometer();
    switch (e.type) {
        case SDL_SENSORUPDATE:
            // SDL reports the push against gravity in m/s^2 (+z out of a screen lying face up); the
            // game reads the pull in g, (0, 0, -1) lying flat.
            if (_accelerometer && e.sensor.which == SDL_SensorGetInstanceID(_accelerometer))
                input.SetAcceleration(-Vector3(e.sensor.data[0], e.sensor.data[1], e.sensor.data[2]) /
                                      SDL_STANDARD_GRAVITY);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(e.key, input);
            return true;
        case SDL_MOUSEMOTION:
            // Touches arrive as fingers; SDL's mouse copies of them would count twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !_pointersToGame) return true;
            input.MoveMouse(FromWindow(float(e.motion.x), float(e.motion.y)));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = MouseButton(e.button.button);
            if (e.button.which == SDL_TOUCH_MOUSEID || button < 0) return true;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // Only presses are blocked while pointers are kept from the game; a release still
            // passes, so a button held when that began does not stay down.
            if (down && !_pointersToGame) return true;
            input.MoveMouse(FromWindow(float(e.button.x), float(e.button.y)));
            if (down) {
                _heldButtons |= 1u << button;
                input.PressMouseButton(button);
            } else if (_heldButtons & (1u << button)) {
                _heldButtons &= ~(1u << button);
                input.ReleaseMouseButton(button);
            }
            return true;
        }
        case SDL_MOUSEWHEEL:
            if (_pointersToGame) input.ScrollMouse(float(e.wheel.y));
            return true;
        case SDL_FINGERDOWN: {
            // As with the mouse, only new fingers are blocked; those already in a slot may still
            // move and lift.
            if (!_pointersToGame) return true;
            const int slot = FingerSlot(e.tfinger.fingerId, true);
            if (slot >= 0) input.BeginTouch(slot, FromTouch(e.tfinger.x, e.tfinger.y));
            return true;
        }
        case SDL_FINGERMOTION: {
            const int slot = FingerSlot(e.tfinger.fingerId, false);
            if (slot >= 0) input.MoveTouch(slot, FromTouch(e.tfinger.x, e.tfinger.y));
            return true;
        }
        case SDL_FINGERUP: {
            const int slot = FingerSlot(e.tfinger.fingerId, false);
            if (slot < 0) return true;
            input.EndTouch(slot, FromTouch(e.tfinger.x, e.tfinger.y));
            // The slot is freed only after EndTouch has used it, and the next new finger may take
            // it.
            _fingerUsed[size_t(slot)] = false;
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            HandleController(e, input);
            return true;
        default:
            return false;
    }
}

// Each ReleaseKey takes its name off the list, which is what ends the first loop. Late key, button
// or finger releases from SDL then find nothing held and are ignored.
void SdlInput::ReleaseAll(InputSystem& input) {
    while (!_heldKeys.empty()) ReleaseKey(_heldKeys.back(), input);
    for (int b = 0; b < 3; ++b)
        if (_heldButtons & (1u << b)) input.ReleaseMouseButton(b);
    _heldButtons = 0;
    for (int i = 0; i < kMaxFingers; ++i)
        if (_fingerUsed[size_t(i)]) {
            // There is no lift position to report, so the touch is cancelled rather than ended.
            input.CancelTouch(i);
            _fingerUsed[size_t(i)] = false;
        }
}

}  // namespace farm
