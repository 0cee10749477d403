#pragma once
// The input state of one engine, and the feeding side of it. The window app (or a scripted run)
// feeds keys, touches, the mouse, device axes and the screen size between frames; game code reads
// them through the static Input facade during the next frame. "Went down / up this frame" is
// cleared at the end of every frame, in OnEndOfFrame, and nowhere else.

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineService.h"
#include "platform/core/Event.h"
#include "platform/input/InputEvent.h"
#include "platform/input/KeyBindings.h"
#include "platform/input/KeyNames.h"
#include "platform/input/Touch.h"

namespace farm {

class InputSystem final : public EngineService {
public:
    InputSystem();

    /// The input of the running engine, or nullptr when no engine runs.
    static InputSystem* Current();

    /// While off, every feeding call below is ignored: nothing reaches the game through this
    /// input (a check that a scripted player acts through input and nothing else). On by default.
    void SetFeedEnabled(bool enabled) { _feedEnabled = enabled; }
    bool feedEnabled() const { return _feedEnabled; }

    /// Told of every feeding call that reaches the game (nullptr: nobody); not owned.
    void SetListener(InputListener* listener) { _listener = listener; }
    /// Makes the feeding call an event stands for (a replay playing).
    void Apply(const InputEvent& event);

    // ---- feeding: keys ----
    /// False (with an error in the log) for a name that is no key.
    bool PressKey(std::string_view name);
    bool ReleaseKey(std::string_view name);

    // ---- feeding: touches (pixels from the lower-left corner) ----
    void BeginTouch(int fingerId, Vector2 position);
    void MoveTouch(int fingerId, Vector2 position);
    void EndTouch(int fingerId, Vector2 position);
    void CancelTouch(int fingerId);

    // ---- feeding: mouse ----
    void MoveMouse(Vector2 position);
    /// Buttons 0 (left), 1 (right), 2 (middle).
    void PressMouseButton(int button);
    void ReleaseMouseButton(int button);
    void ScrollMouse(float delta);

    // ---- feeding: devices ----
    /// A gamepad or other device axis by axis name ("Horizontal"), -1..1.
    void SetDeviceAxis(std::string_view axis, float value);
    /// Device tilt in g; x to the right, y up the screen, z out of the screen.
    void SetAcceleration(Vector3 acceleration);
    void SetScreenSize(int width, int height);

    /// Raised for every finger or mouse change as it is fed; the UI hit-tests from it.
    Event<const PointerSample&> pointerChanged;

    // ---- reading (the Input facade forwards here) ----
    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;
    /// The key bound to the action is held / went down this frame (KeyBindings).
    bool GetAction(std::string_view action) const;
    bool GetActionDown(std::string_view action) const;
    /// A key that went down this frame (the first by index), or empty: a key being rebound.
    std::string_view FirstKeyDown() const;
    bool anyKey() const { return _held.any(); }
    bool anyKeyDown() const { return _down.any(); }

    int touchCount() const;
    /// Touch i in 0..touchCount()-1; a default touch for an index out of range.
    Touch GetTouch(int index) const;

    Vector2 mousePosition() const { return _mousePosition; }
    Vector2 mouseDelta() const { return _mouseDelta; }
    float mouseScrollDelta() const { return _scroll; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;

    /// Keyboard, device and virtual contributions summed and clamped to -1..1. Built-in axes:
    /// "Horizontal" (left and the key of "steer_left", right and "steer_right"), "Vertical" (down
    /// and "reverse", up and "accelerate"), "Mouse X", "Mouse Y" (mouse movement x 0.1, upside
    /// down with invertLook), "Mouse ScrollWheel", "Tilt" (acceleration x). No smoothing.
    float GetAxis(std::string_view axis) const;
    bool HasAxis(std::string_view axis) const;
    /// Axes written by on-screen controls (the joystick); they stay until changed.
    void SetVirtualAxis(std::string_view axis, float value);

    Vector3 acceleration() const { return _acceleration; }
    /// Whether a device has told its tilt (the window feeds it only from an accelerometer).
    bool hasAccelerometer() const { return _accelerometer; }
    int screenWidth() const { return _screenWidth; }
    int screenHeight() const { return _screenHeight; }

    /// Which key does what (the player's choices, from the preferences).
    KeyBindings bindings;
    /// The look upside down (the player's setting): the "Mouse Y" axis, and the orbit view's drag.
    bool invertLook = false;

    /// A key being rebound takes the keyboard: the menus' keys, the pause key and the key
    /// shortcuts stand still meanwhile. Given back at the end of the frame it is released in, so
    /// the key that ended it does nothing more.
    void TakeKeyboard() { _keyboardTaken = true, _keyboardGivenBack = false; }
    void GiveBackKeyboard() { _keyboardGivenBack = true; }
    bool keyboardTaken() const { return _keyboardTaken; }

    /// Treat the left mouse button as finger kMouseFingerId in the touch list (desktop play).
    bool mouseAsTouch = true;
    /// Let the first finger also drive the mouse position and button 0.
    bool simulateMouseWithTouches = true;

    void OnEndOfFrame() override;

private:
    struct NamedAxis {
        std::string name;
        float value = 0;
    };
    Touch* FindTouch(int fingerId);
    int KeyOrReport(std::string_view name) const;
    static void SetAxisIn(std::vector<NamedAxis>& list, std::string_view axis, float value);
    static float AxisIn(const std::vector<NamedAxis>& list, std::string_view axis, bool* found);
    void SetMouseButton(int button, bool pressed, bool fromTouch);

    void Tell(InputEventKind kind, std::int32_t code, Vector3 value = {0, 0, 0}, std::string_view name = {}) {
        if (_listener) _listener->Fed({kind, code, value, std::string(name)});
    }

    bool _feedEnabled = true;
    bool _keyboardTaken = false, _keyboardGivenBack = false;
    InputListener* _listener = nullptr;
    std::bitset<kKeyCount> _held, _down, _up;
    std::vector<Touch> _touches;
    Touch _mouseTouch;
    bool _mouseTouchActive = false;
    int _mouseFollowsFinger = -2;  // the finger that drives the mouse, or none

    Vector2 _mousePosition{0, 0};
    Vector2 _mouseDelta{0, 0};
    float _scroll = 0;
    unsigned _mouseHeld = 0, _mouseDown = 0, _mouseUp = 0;

    std::vector<NamedAxis> _deviceAxes;
    std::vector<NamedAxis> _virtualAxes;
    Vector3 _acceleration{0, 0, -1};
    bool _accelerometer = false;
    int _screenWidth = 1280;
    int _screenHeight = 720;
};

}  // namespace farm
