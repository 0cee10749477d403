/*
 * Keeps enabled cameras in the current RenderRegistry and converts points between world, viewport
 * and screen space. Matrices and rectangles are computed anew on each call from the transform and
 * public fields, so a changed field takes effect without a refresh step. pixelRect feeds aspect,
 * which feeds both projectionMatrix and ViewportToCamera; those two must describe the same view
 * volume, or the conversions to and from world space stop being inverses.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderRegistry.h"

namespace farm {

Camera::~Camera() {
    // The flag limits removal to a camera still enabled at destruction; the registry itself may
    // already be gone by then.
    if (_registered)
        if (RenderRegistry* registry = RenderRegistry::Current()) registry->Remove(*this);
}

void Camera::OnEnable() {
    if (RenderRegistry* registry = RenderRegistry::Current()) {
        registry->Add(*this);
        _registered = true;
    }
}

void Camera::OnDisable() {
    if (RenderRegistry* registry = RenderRegistry::Current()) registry->Remove(*this);
    // Cleared even when no registry exists, so the destructor does not try to remove the camera
    // again.
    _registered = false;
}

// ---- the cameras of the running engine ---------------------------------------------------------

Camera* Camera::main() {
    for (Camera* c : allCameras())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::span<Camera* const> Camera::allCameras() {
    RenderRegistry* registry = RenderRegistry::Current();
    return registry ? registry->cameras() : std::span<Camera* const>();
}

void Camera::SetScreenSize(int width, int height) {
    if (RenderRegistry* registry = RenderRegistry::Current()) {
        // The floor of 1 keeps a window reported as 0 x 0 from giving an empty screen.
        registry->screenWidth = std::max(1, width);
        registry->screenHeight = std::max(1, height);
    }
}

int Camera::screenWidth() {
    RenderRegistry* registry = RenderRegistry::Current();
    return registry ? registry->screenWidth : 1280;
}

int Camera::screenHeight() {
    RenderRegistry* registry = RenderRegistry::Current();
    return registry ? registry->screenHeight : 720;
}

// ---- per-layer culling -------------------------------------------------------------------------

void Camera::SetLayerCullDistances(std::span<const float> distances) {
    // Checked before anything is written, so a refused call leaves the previous distances in
    // place.
    if (distances.size() > layerCullDistances.values.size()) {
        Log::Error("Camera '" + name() + "': " + std::to_string(distances.size()) +
                   " layer cull distances given, at most 32 layers exist");
        return;
    }
    // Clearing first stops a shorter list from leaving old entries behind: after passing 3
    // distances, layers from 3 up hold 0.
    layerCullDistances.values.fill(0);
    std::copy(distances.begin(), distances.end(), layerCullDistances.values.begin());
}

float Camera::CullDistance(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layerCullDistances.values.size())) return farClipPlane;
    const float d = layerCullDistances.values[static_cast<size_t>(layer)];
    // Negative entries fall back to the far plane too.
    return d > 0 ? d : farClipPlane;
}

// ---- projection --------------------------------------------------------------------------------

Rect2D Camera::pixelRect() const {
    const float w = targetTexture ? float(targetTexture->width()) : float(screenWidth());
    const float h = targetTexture ? float(targetTexture->height()) : float(screenHeight());
    // Both edges are clamped, not the size: x 0.5 with width 1 on a 1280-pixel target gives x 640
    // and width 640. A rect wholly outside the target ends up with no area.
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f),
                y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

float Camera::aspect() const {
    const Rect2D r = pixelRect();
    // An empty viewport yields 1, which keeps the projection finite.
    return r.height > 0 && r.width > 0 ? r.width / r.height : 1.0f;
}

Matrix4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (orthographic) {
        const float s = orthographicSize;
        return glm::orthoLH_NO(-s * a, s * a, -s, s, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

Matrix4 Camera::cameraToWorldMatrix() const {
    const Transform* t = transform();
    // Reading right to left, the offset applies first, along the camera's own axes, then rotation,
    // then position.
    return glm::translate(glm::translate(Matrix4(1.0f), t->position()) * glm::mat4_cast(t->rotation()),
                          viewOffset);
}

Matrix4 Camera::worldToCameraMatrix() const {
    return glm::inverse(cameraToWorldMatrix());
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector4 view = worldToCameraMatrix() * Vector4(world, 1.0f);
    Vector4 clip = projectionMatrix() * view;
    // A point in the camera's plane has no projection; keep it finite.
    if (std::abs(clip.w) < 1e-12f) clip.w = 1e-12f;
    // In perspective w equals the view depth, so points behind the camera come out mirrored;
    // callers must check that the returned z is positive.
    const Vector2 ndc = Vector2(clip) / clip.w;
    // Returns view depth rather than clip depth, which is what ViewportToWorldPoint expects back.
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    const Rect2D r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

// Undoes the projection without inverting its matrix. With a 60 degree field of view, viewport
// (0.5, 1) at z 10 gives y = 10 * tan(30°), about 5.77.
Vector3 Camera::ViewportToCamera(const Vector2& viewport, float z) const {
    const Vector2 ndc = viewport * 2.0f - 1.0f;
    const float a = aspect();
    if (orthographic) return {ndc.x * orthographicSize * a, ndc.y * orthographicSize, z};
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
    return {ndc.x * z * halfHeight * a, ndc.y * z * halfHeight, z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    return Vector3(cameraToWorldMatrix() * Vector4(ViewportToCamera(Vector2(viewport), viewport.z), 1.0f));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Rect2D r = pixelRect();
    // An empty viewport maps to 0 instead of dividing by zero.
    const Vector2 viewport{r.width > 0 ? (screen.x - r.x) / r.width : 0.0f,
                           r.height > 0 ? (screen.y - r.y) / r.height : 0.0f};
    return ViewportToWorldPoint({viewport, screen.z});
}

ViewRay Camera::ViewportPointToRay(const Vector2& viewport) const {
    const Matrix4 toWorld = cameraToWorldMatrix();
    const Vector3 nearPoint = Vector3(toWorld * Vector4(ViewportToCamera(viewport, nearClipPlane), 1.0f));
    // A second point one unit deeper gives the direction for both projections: spreading rays in
    // perspective, parallel ones in orthographic. The depths differ by 1, so the normalized vector
    // is not zero.
    const Vector3 farther =
        Vector3(toWorld * Vector4(ViewportToCamera(viewport, nearClipPlane + 1.0f), 1.0f));
    return {nearPoint, glm::normalize(farther - nearPoint)};
}

ViewRay Camera::ScreenPointToRay(const Vector2& screen) const {
    const Rect2D r = pixelRect();
    return ViewportPointToRay(
        {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f, r.height > 0 ? (screen.y - r.y) / r.height : 0.0f});
}

void Camera::Render() {
    // Without a backend the call does nothing.
    if (GraphicsBackend* backend = Graphics::backend()) backend->RenderCamera(*this);
}

}  // namespace farm
