#pragma once
// A view of the scene. Camera space is left-handed like the world: +X right, +Y up, +Z forward
// (unlike OpenGL's -Z); projectionMatrix maps it to OpenGL clip space (depth -1 at the near plane,
// +1 at the far plane). Screen points are pixels from the lower-left corner, with z the distance
// in front of the camera along its forward axis.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/render/MapFogLayer.h"
#include "platform/render/Rect2D.h"
#include "platform/render/RenderFields.h"
#include "platform/render/RenderTexture.h"

namespace farm {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
constexpr auto EnumNames(CameraClearFlags) {
    using C = CameraClearFlags;
    return std::array{std::pair{C::Skybox, "Skybox"}, std::pair{C::SolidColor, "SolidColor"},
                      std::pair{C::Depth, "Depth"}, std::pair{C::Nothing, "Nothing"}};
}

/// Extra textures a camera produces for image effects; flags combine.
enum class DepthTextureMode : uint32_t { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };
constexpr DepthTextureMode operator|(DepthTextureMode a, DepthTextureMode b) {
    return DepthTextureMode(uint32_t(a) | uint32_t(b));
}
constexpr DepthTextureMode operator&(DepthTextureMode a, DepthTextureMode b) {
    return DepthTextureMode(uint32_t(a) & uint32_t(b));
}
constexpr DepthTextureMode& operator|=(DepthTextureMode& a, DepthTextureMode b) {
    return a = a | b;
}
constexpr bool HasFlag(DepthTextureMode value, DepthTextureMode flag) {
    return (value & flag) == flag;
}
constexpr auto EnumNames(DepthTextureMode) {
    using D = DepthTextureMode;
    return std::array{
        std::pair{D::None, "None"},
        std::pair{D::Depth, "Depth"},
        std::pair{D::DepthNormals, "DepthNormals"},
        std::pair{D::Depth | D::DepthNormals, "Depth, DepthNormals"},
        std::pair{D::MotionVectors, "MotionVectors"},
        std::pair{D::Depth | D::MotionVectors, "Depth, MotionVectors"},
        std::pair{D::DepthNormals | D::MotionVectors, "DepthNormals, MotionVectors"},
        std::pair{D::Depth | D::DepthNormals | D::MotionVectors, "Depth, DepthNormals, MotionVectors"}};
}

struct ViewRay {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera final : public Component {
public:
    static constexpr std::string_view kTypeName = "Camera";
    ~Camera() override;

    float fieldOfView = 60;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5;  // half the view height, world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    /// Objects of layer i are not drawn beyond layerCullDistances.values[i]; 0 uses the far plane.
    LayerDistances layerCullDistances;
    DepthTextureMode depthTextureMode = DepthTextureMode::None;
    Rect2D rect{0, 0, 1, 1};  // viewport, 0..1 of the target
    uint32_t cullingMask = 0xFFFFFFFFu;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0};
    /// Cameras draw in increasing depth.
    float depth = 0;
    /// Draws into this texture instead of the screen (set by code).
    std::shared_ptr<RenderTexture> targetTexture;
    /// Shifts the view by this much in camera space (set by code, a wobble): the transform stays
    /// where the camera's controllers put it.
    Vector3 viewOffset{0, 0, 0};
    /// Fog laid over the world by a map of cells (set by code).
    MapFogLayer mapFog;

    // ---- the cameras of the running engine ----
    /// The first enabled camera tagged "MainCamera", or nullptr.
    static Camera* main();
    /// Enabled cameras, in the order they were enabled.
    static std::span<Camera* const> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }
    /// The window's size in pixels, set by the window app (1280 x 720 until then).
    static void SetScreenSize(int width, int height);
    static int screenWidth();
    static int screenHeight();

    // ---- per-layer culling ----
    /// Up to 32 distances; missing ones become 0. More are refused with a log error.
    void SetLayerCullDistances(std::span<const float> distances);
    /// The distance beyond which `layer` is not drawn: its entry, or the far plane for 0.
    float CullDistance(int layer) const;

    // ---- projection ----
    /// The viewport in pixels of the target texture, or of the screen without one.
    Rect2D pixelRect() const;
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }
    float aspect() const;
    Matrix4 projectionMatrix() const;
    /// World to camera space (+Z forward); scale of the object is ignored.
    Matrix4 worldToCameraMatrix() const;
    Matrix4 cameraToWorldMatrix() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    /// Viewport points are 0..1 across the camera's rect.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    /// From the near plane through the screen point, away from the camera.
    ViewRay ScreenPointToRay(const Vector2& screen) const;
    ViewRay ViewportPointToRay(const Vector2& viewport) const;

    /// Renders now into targetTexture (image effects that film a layer); needs the window app.
    void Render();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<Camera>& f) {
        f("fieldOfView", &Camera::fieldOfView)("orthographic", &Camera::orthographic);
        f("orthographicSize", &Camera::orthographicSize)("nearClipPlane", &Camera::nearClipPlane);
        f("farClipPlane", &Camera::farClipPlane)("layerCullDistances", &Camera::layerCullDistances);
        f("depthTextureMode", &Camera::depthTextureMode)("rect", &Camera::rect)("cullingMask",
                                                                                &Camera::cullingMask);
        f("clearFlags", &Camera::clearFlags)("backgroundColor", &Camera::backgroundColor)("depth",
                                                                                          &Camera::depth);
    }

private:
    /// Camera-space point under a viewport point at distance `z`.
    Vector3 ViewportToCamera(const Vector2& viewport, float z) const;

    bool _registered = false;
};

}  // namespace farm
