/*
 * Forwards static calls to the InputSystem of the running engine and holds no state of its own.
 * Each call looks the system up again through InputSystem::Current(), so a different engine may
 * answer from one call to the next. With no engine running, the reads give neutral values (false,
 * 0, an empty touch, a device lying flat) and the writes are dropped, so callers need no check of
 * their own.
 */
#include "platform/input/Input.h"

#include "platform/input/InputSystem.h"

namespace farm {

bool Input::GetKey(std::string_view name) {
    InputSystem* in = InputSystem::Current();
    return in && in->GetKey(name);
}
bool Input::GetKeyDown(std::string_view name) {
    InputSystem* in = InputSystem::Current();
    return in && in->GetKeyDown(name);
}
bool Input::GetKeyUp(std::string_view name) {
    InputSystem* in = InputSystem::Current();
    return in && in->GetKeyUp(name);
}
bool Input::GetAction(std::string_view action) {
    InputSystem* in = InputSystem::Current();
    return in && in->GetAction(action);
}
bool Input::GetActionDown(std::string_view action) {
    InputSystem* in = InputSystem::Current();
    return in && in->GetActionDown(action);
}
bool Input::anyKey() {
    InputSystem* in = InputSystem::Current();
    return in && in->anyKey();
}
bool Input::anyKeyDown() {
    InputSystem* in = InputSystem::Current();
    return in && in->anyKeyDown();
}

int Input::touchCount() {
    InputSystem* in = InputSystem::Current();
    return in ? in->touchCount() : 0;
}
Touch Input::GetTouch(int index) {
    InputSystem* in = InputSystem::Current();
    // The default touch is also what InputSystem gives for an index out of range.
    return in ? in->GetTouch(index) : Touch{};
}

Vector3 Input::mousePosition() {
    InputSystem* in = InputSystem::Current();
    // The system keeps a 2D position; z is filled with 0.
    return in ? Vector3(in->mousePosition(), 0) : Vector3(0);
}
bool Input::GetMouseButton(int button) {
    InputSystem* in = InputSystem::Current();
    return in && in->GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    InputSystem* in = InputSystem::Current();
    return in && in->GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    InputSystem* in = InputSystem::Current();
    return in && in->GetMouseButtonUp(button);
}
Vector2 Input::mouseScrollDelta() {
    InputSystem* in = InputSystem::Current();
    // The wheel is a single number, put in y; x is 0.
    return {0, in ? in->mouseScrollDelta() : 0};
}

float Input::GetAxis(std::string_view axis) {
    InputSystem* in = InputSystem::Current();
    return in ? in->GetAxis(axis) : 0;
}
void Input::SetVirtualAxis(std::string_view axis, float value) {
    if (InputSystem* in = InputSystem::Current()) in->SetVirtualAxis(axis, value);
}

Vector3 Input::acceleration() {
    InputSystem* in = InputSystem::Current();
    // The same value InputSystem starts with before a device reports, so tilt along x reads 0 in
    // both cases.
    return in ? in->acceleration() : Vector3(0, 0, -1);
}

bool Input::supportsAccelerometer() {
    InputSystem* in = InputSystem::Current();
    // Becomes true with the first accepted SetAcceleration call, so it can still be false early in
    // a run.
    return in && in->hasAccelerometer();
}

bool Input::mouseAsTouch() {
    InputSystem* in = InputSystem::Current();
    return in && in->mouseAsTouch;
}
void Input::SetMouseAsTouch(bool on) {
    if (InputSystem* in = InputSystem::Current()) in->mouseAsTouch = on;
}
bool Input::simulateMouseWithTouches() {
    InputSystem* in = InputSystem::Current();
    return in && in->simulateMouseWithTouches;
}
void Input::SetSimulateMouseWithTouches(bool on) {
    if (InputSystem* in = InputSystem::Current()) in->simulateMouseWithTouches = on;
}

}  // namespace farm
