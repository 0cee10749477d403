/*
 * Sums a slow and a quick pair of noise values into one view offset per frame, scaled by an eased
 * strength. Start seeds the four records and finds the camera that LateUpdate writes to.
 */
#include "cameras/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace farm {

void CameraShake::Start() {
    _noise[kBigX] = Noise::Made(bigSpeed, _random);
    _noise[kBigY] = Noise::Made(bigSpeed, _random);
    _noise[kSmallX] = Noise::Made(smallSpeed, _random);
    _noise[kSmallY] = Noise::Made(smallSpeed, _random);
    _camera = GetComponent<Camera>();
}

void CameraShake::LateUpdate() {
    const float dt = Time::deltaTime();
    const float goal = std::clamp(strength, 0.0f, 1.0f);
    // Exponential easing does not depend on the frame rate: easing 4 over 0.1 s closes about 33%
    // of the gap. Zero or negative easing jumps to the goal.
    _shown += (goal - _shown) * (easing <= 0 ? 1.0f : 1.0f - std::exp(-easing * dt));
    const float bigX = _noise[kBigX].Update(dt), bigY = _noise[kBigY].Update(dt);
    const float smallX = _noise[kSmallX].Update(dt), smallY = _noise[kSmallY].Update(dt);
    _offset =
        Vector3(bigX * bigRadius + smallX * smallRadius, bigY * bigRadius + smallY * smallRadius, 0) * _shown;
    if (Camera* camera = _camera.Get()) camera->viewOffset = _offset;
}

void CameraShake::OnDisable() {
    _offset = Vector3(0, 0, 0);
    _shown = 0;
    if (Camera* camera = _camera.Get()) camera->viewOffset = _offset;
}

}  // namespace farm
