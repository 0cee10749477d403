/*
 * Each LateUpdate scales the alpha that Start read from the material by the camera's horizontal
 * distance from the object; without a renderer or a main camera nothing is touched.
 */
#include "world/FadeNearCamera.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace farm {

float FadeNearCamera::Visibility(float distance, float worldRadius) const {
    const float from = fadeFrom * worldRadius, gone = goneAt * worldRadius;
    // With no span to fade over, the marker switches at `from`, which also avoids dividing by
    // zero.
    if (from <= gone) return distance >= from ? 1.0f : 0.0f;
    return std::clamp((distance - gone) / (from - gone), 0.0f, 1.0f);
}

void FadeNearCamera::Start() {
    if (Renderer* r = sceneObject()->GetComponent<Renderer>()) {
        _color = r->material()->color();
        _started = true;
    }
}

void FadeNearCamera::LateUpdate() {
    Renderer* r = _started ? sceneObject()->GetComponent<Renderer>() : nullptr;
    Camera* camera = Camera::main();
    if (!r || !camera) return;
    const Vector3 axis = transform()->position(), eye = camera->transform()->position();
    const float distance = glm::length(Vector2(eye.x - axis.x, eye.z - axis.z));
    const Vector3 scale = transform()->lossyScale();
    const float shown = Visibility(distance, radius * std::max(std::abs(scale.x), std::abs(scale.z)));
    r->SetEnabled(shown > 0);
    // Scaled from the stored colour, since scaling the material's current one would compound the
    // fade every frame.
    Color c = _color;
    c.a *= shown;
    r->material()->SetColor(c);
}

}  // namespace farm
