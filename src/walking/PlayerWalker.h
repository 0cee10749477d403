#pragma once
// The player on foot: walks by the driving axes (the keys, or the on-screen joystick's) in the
// way the head faces, turns the head by drags off the widgets (the mouse or the look area) and
// keeps to the ground. Walls and buildings stop the capsule; should it ever fall through the
// ground or leave the world, it is put back where it last stood. Its body's legs and arms swing
// while it walks (the Animator on its object, by the Bool `walkParameter`).

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace farm {

class Animator;
class CharacterController;

class PlayerWalker final : public Component {
public:
    static constexpr std::string_view kTypeName = "PlayerWalker";
    Ref<Transform> head;  // the eyes; the main camera hangs here while walking
    float walkSpeed = 4;  // m/s
    float lookDegreesPerPixel = 0.25f;
    float lowestGround = -20;   // below this height the walker has fallen out of the world
    std::string walkParameter;  // the Animator's Bool that is on while the walker walks; empty: none
    static void Describe(Fields<PlayerWalker>& f) {
        f("head", &PlayerWalker::head)("walkSpeed", &PlayerWalker::walkSpeed)(
            "lookDegreesPerPixel", &PlayerWalker::lookDegreesPerPixel)("lowestGround",
                                                                       &PlayerWalker::lowestGround);
        f("walkParameter", &PlayerWalker::walkParameter);
    }

    /// Turns the view: yaw the body, pitch the head (clamped to look neither straight up nor down).
    void Look(Vector2 pixels);
    /// Stands the walker at `place`, facing `yawDegrees`, as the last good place.
    void PlaceAt(const Vector3& place, float yawDegrees);
    float pitch() const { return _pitch; }
    /// Whether it walked in its last frame.
    bool walking() const { return _walking; }

    void OnEnable() override;
    void Update() override;

private:
    void ShowSteps(bool walking);

    Ref<CharacterController> _capsule;
    Ref<Animator> _steps;
    bool _walking = false;
    Vector3 _lastGood{0, 0, 0};
    float _fall = 0;  // m/s downwards
    float _pitch = 0;
};

}  // namespace farm
