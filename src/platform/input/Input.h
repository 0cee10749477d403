#pragma once
// What game code reads of the player's input this frame: keys by name, touches, the mouse, named
// axes and device tilt. Every call reads the running engine's InputSystem (fed by the window app).

#include <string_view>

#include "platform/input/Touch.h"

namespace farm {

class Input {
public:
    /// Held now. A name that is no key logs an error and reads false.
    static bool GetKey(std::string_view name);
    /// Went down / up since the previous frame.
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    /// The key the player bound to an action ("brake", "lights") is held / went down.
    static bool GetAction(std::string_view action);
    static bool GetActionDown(std::string_view action);
    static bool anyKey();
    static bool anyKeyDown();

    static int touchCount();
    static Touch GetTouch(int index);

    /// Pixels from the lower-left corner; z is 0.
    static Vector3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mouseScrollDelta();

    /// -1..1; see InputSystem::GetAxis for the built-in axes.
    static float GetAxis(std::string_view axis);
    static float GetAxisRaw(std::string_view axis) { return GetAxis(axis); }
    /// Written by on-screen controls; stays until written again.
    static void SetVirtualAxis(std::string_view axis, float value);

    /// Device tilt in g (x right, y up the screen, z out of it); (0, 0, -1) lying flat.
    static Vector3 acceleration();
    /// A tilt sensor has reported: tilt steering can work.
    static bool supportsAccelerometer();

    static bool mouseAsTouch();
    static void SetMouseAsTouch(bool on);
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool on);
};

}  // namespace farm
