#pragma once
// The view wobbling as the ground under the vehicle gets rough: a slow big sway and a quick small
// jitter, each across and up, from four noise records. It moves what the camera shows (its view
// offset), never the camera's transform, so the chase, orbit and mounted views that place the
// camera each frame keep doing so and the wobble adds to wherever they put it. `strength` (0..1,
// set by the ground effects) scales it; the view eases to a new strength rather than jump.

#include <array>
#include <random>
#include <string_view>

#include "cameras/Noise.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

namespace farm {

class CameraShake final : public Component {
public:
    static constexpr std::string_view kTypeName = "CameraShake";
    // ---- editor values (metres of the view, and noise units a second) ----
    float bigRadius = 3;
    float bigSpeed = 0.5f;
    float smallRadius = 0.5f;
    float smallSpeed = 2;
    /// How much of the wobble shows, 0..1.
    float strength = 1;
    /// 1/s: how quickly the wobble follows a change of strength.
    float easing = 4;
    static void Describe(Fields<CameraShake>& f) {
        f("bigRadius", &CameraShake::bigRadius)("bigSpeed", &CameraShake::bigSpeed);
        f("smallRadius", &CameraShake::smallRadius)("smallSpeed", &CameraShake::smallSpeed);
        f("strength", &CameraShake::strength)("easing", &CameraShake::easing);
    }

    /// The wobble of this frame, across (x) and up (y) in the view.
    Vector3 offset() const { return _offset; }

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    enum { kBigX, kBigY, kSmallX, kSmallY };
    std::array<Noise, 4> _noise{};
    /// Its own draws: the view's wobble leaves the game's random sequence alone.
    std::minstd_rand _random{0x5eed};
    float _shown = 0;
    Vector3 _offset{0, 0, 0};
    Ref<Camera> _camera;
};

}  // namespace farm
