/*
 * Moves the walker's capsule each frame and keeps it in the world. Update turns the two axes into
 * a level walk, adds the fall speed held in _fall, then checks where the capsule ended: standing
 * on ground saves the place in _lastGood, and being out of bounds returns the walker there.
 * PlaceAt resets the fall, the head's pitch and the saved place together, so a later rescue does
 * not undo the placing.
 */
#include "walking/PlayerWalker.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/WorldLimits.h"
#include "platform/input/Input.h"
#include "platform/physics/CharacterController.h"

namespace farm {
namespace {
constexpr float kGravity = 9.81f;
constexpr float kWorldEdge = 2000;  // metres from the middle: far past the farm's map
}  // namespace

void PlayerWalker::OnEnable() {
    _capsule = GetComponent<CharacterController>();
    _steps = GetComponent<Animator>();
    _fall = 0;
    ShowSteps(false);
}

void PlayerWalker::ShowSteps(bool walking) {
    if (walking == _walking) return;
    _walking = walking;
    Animator* steps = _steps.Get();
    if (steps && !walkParameter.empty()) steps->SetBool(walkParameter, walking);
}

void PlayerWalker::PlaceAt(const Vector3& place, float yawDegrees) {
    transform()->SetPositionAndRotation(place, math::FromEuler({0, yawDegrees, 0}));
    _pitch = 0;
    if (Transform* h = head.Get()) h->SetLocalRotation(math::Identity());
    _lastGood = place;
    _fall = 0;
}

void PlayerWalker::Look(Vector2 pixels) {
    transform()->Rotate({0, pixels.x * lookDegreesPerPixel, 0});
    // At 0.25 degrees a pixel, a 400 pixel drag asks for 100 degrees and is held at 80.
    _pitch = std::clamp(_pitch - pixels.y * lookDegreesPerPixel, -80.0f, 80.0f);
    if (Transform* h = head.Get()) h->SetLocalEulerAngles({_pitch, 0, 0});
}

void PlayerWalker::Update() {
    CharacterController* capsule = _capsule.Get();
    const float dt = Time::deltaTime();
    if (!capsule || dt <= 0) return;
    Vector3 forward = transform()->forward(), right = transform()->right();
    forward.y = right.y = 0;
    Vector3 walk = forward * Input::GetAxis("Vertical") + right * Input::GetAxis("Horizontal");
    // Both axes at full give a length of about 1.41; cutting it to 1 keeps diagonals at walkSpeed,
    // while a half-pushed stick still walks slower.
    if (glm::length(walk) > 1) walk = glm::normalize(walk);
    ShowSteps(glm::length(walk) > 0.1f);
    _fall = capsule->isGrounded() ? 1.0f : _fall + kGravity * dt;  // pressed to the ground, or falling
    capsule->Move(walk * walkSpeed * dt - math::kUp * _fall * dt);

    const Vector3 at = transform()->position();
    const bool lost =
        at.y < lowestGround || std::abs(at.x) > kWorldEdge || std::abs(at.z) > kWorldEdge || !WithinWorld(at);
    if (lost) {
        transform()->SetPosition(_lastGood);
        // Otherwise the speed gained in the fall would carry on from the restored place.
        _fall = 0;
    } else if (capsule->isGrounded()) {
        _lastGood = at;
    }
}

}  // namespace farm
