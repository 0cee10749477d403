// The fog's image effect: the camera's picture through the fog material, which rebuilds each
// pixel's world position from the depth and the frustum's corner rays and lays the fog colour
// over fogged cells; then, when asked, the clear-fog layers drawn over it.

#include <cmath>

#include "fog/FogOfWar.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

namespace farm {

namespace {

/// The four rays from the camera to the far plane's corners: top-left, top-right, bottom-right,
/// bottom-left, one per column of the matrix (the fourth component 0).
Matrix4 FrustumCorners(const Camera& camera, const Transform& t) {
    const float n = camera.nearClipPlane, f = camera.farClipPlane, a = camera.aspect();
    const Vector3 forward = t.forward(), right = t.right(), up = t.up();
    Vector3 corners[4];
    if (camera.orthographic) {
        const float s = camera.orthographicSize;
        const Vector3 toRight = right * s * a, toTop = up * s;
        corners[0] = forward * f - toRight + toTop;
        corners[1] = forward * f + toRight + toTop;
        corners[2] = forward * f + toRight - toTop;
        corners[3] = forward * f - toRight - toTop;
    } else {
        const float h = n * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
        const Vector3 toRight = right * h * a, toTop = up * h;
        const Vector3 topLeft = forward * n - toRight + toTop;
        const float scale = glm::length(topLeft) * f / n;
        corners[0] = glm::normalize(topLeft) * scale;
        corners[1] = glm::normalize(forward * n + toRight + toTop) * scale;
        corners[2] = glm::normalize(forward * n + toRight - toTop) * scale;
        corners[3] = glm::normalize(forward * n - toRight - toTop) * scale;
    }
    Matrix4 m(0.0f);
    for (int i = 0; i < 4; ++i) m[i] = Vector4(corners[i], 0);
    return m;
}

}  // namespace

void FogOfWar::ShowOnCamera(bool show) {
    Camera* camera = GetComponent<Camera>();
    if (!camera) return;
    // Laid on as the world is drawn, the fog costs a read a pixel; a pass over the finished picture
    // read its colour and depth again, and the world had to be drawn into a picture first.
    if (!show || clearFog || !_texture) {
        if (DrawnByCamera(*camera)) camera->mapFog = MapFogLayer{};
        return;
    }
    MapFogLayer& layer = camera->mapFog;
    layer.cells = _texture;
    layer.centre = mapOffset;
    layer.size = mapSize;
    layer.resolution = mapResolution;
    layer.planeXY = mode == FogOfWarMode::Mode2D;
    layer.color = fogColor;
}

bool FogOfWar::DrawnByCamera(const Camera& camera) const {
    return _texture && camera.mapFog.cells.lock() == _texture;
}

void FogOfWar::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    Camera* camera = GetComponent<Camera>();
    // Without a camera or a map, or drawn with the world, the renderer passes the picture on.
    if (!camera || !_material || (!clearFog && DrawnByCamera(*camera))) return;
    RenderFog(source, destination, *camera, *transform());
}

void FogOfWar::RenderFog(RenderTexture* source, RenderTexture* destination, Camera& camera,
                         Transform& cameraTransform) {
    RenderFog(source, destination, camera, cameraTransform, clearFog, clearFogMask);
}

void FogOfWar::RenderFog(RenderTexture* source, RenderTexture* destination, Camera& camera,
                         Transform& cameraTransform, bool clearLayers, uint32_t layerMask) {
    if (!_material) return;
    if (!clearLayers) {
        FullFogPass(source, destination, camera, cameraTransform);
        return;
    }
    // The clear-fog layers are drawn over the fogged picture, which waits in the destination's twin.
    if (!_foggedPicture || _foggedPicture->width() != source->width() ||
        _foggedPicture->height() != source->height())
        _foggedPicture = RenderTexture::Create(source->width(), source->height(), source->depth());
    FullFogPass(source, _foggedPicture.get(), camera, cameraTransform);
    ClearFogPass(_foggedPicture.get(), destination, camera, layerMask);
}

void FogOfWar::FullFogPass(RenderTexture* source, RenderTexture* destination, Camera& camera,
                           Transform& cameraTransform) {
    Material& m = *_material;
    m.SetColor("_FogColor", fogColor);
    m.SetMatrix("_FrustumCornersWS", FrustumCorners(camera, cameraTransform));
    const Vector3 eye = cameraTransform.position();
    m.SetVector("_CameraWS", Vector4(eye, 0));
    if (camera.orthographic) {
        m.DisableKeyword("CAMERA_PERSPECTIVE");
        m.EnableKeyword("CAMERA_ORTHOGRAPHIC");
        m.SetVector("_CameraDir", Vector4(cameraTransform.forward(), camera.nearClipPlane));
    } else {
        m.DisableKeyword("CAMERA_ORTHOGRAPHIC");
        m.EnableKeyword("CAMERA_PERSPECTIVE");
    }
    if (mode == FogOfWarMode::Mode3D) {
        m.DisableKeyword("MODE2D");
        m.EnableKeyword("MODE3D");
    } else {
        m.DisableKeyword("MODE3D");
        m.EnableKeyword("MODE2D");
    }
    Graphics::Blit(source, destination, &m);
}

void FogOfWar::ClearFogPass(RenderTexture* source, RenderTexture* destination, Camera& camera,
                            uint32_t layerMask) {
    // Made once and kept: a camera object, its picture and the material (remade at a new size).
    SceneObject* eye = _clearFogCameraObject.Get();
    if (!eye) {
        eye = SceneObject::Create("TempSkyboxFogCamera");
        eye->transform()->SetParent(transform(), false);
        Camera* c = eye->AddComponent<Camera>();
        // Rendered on demand only: a disabled camera is not drawn with the others.
        c->SetEnabled(false);
        _clearFogCameraObject = eye;
    }
    Camera* c = eye->GetComponent<Camera>();
    if (!c) return;
    eye->transform()->SetPositionAndRotation(camera.transform()->position(), camera.transform()->rotation());
    c->fieldOfView = camera.fieldOfView;
    c->orthographic = camera.orthographic;
    c->orthographicSize = camera.orthographicSize;
    c->nearClipPlane = camera.nearClipPlane;
    c->farClipPlane = camera.farClipPlane;
    c->rect = Rect2D{0, 0, 1, 1};
    // Clear to nothing, so only the chosen layers carry colour (the sky is never fogged).
    c->clearFlags = CameraClearFlags::SolidColor;
    c->backgroundColor = Color{0, 0, 0, 0};
    c->cullingMask = layerMask;
    if (!_clearFogPicture || _clearFogPicture->width() != source->width() ||
        _clearFogPicture->height() != source->height())
        _clearFogPicture = RenderTexture::Create(source->width(), source->height(), 24);
    c->targetTexture = _clearFogPicture;
    c->Render();
    if (!_clearFogMaterial) {
        _clearFogMaterial = Material::Create("ClearFogShader");
        _clearFogMaterial->name = "ClearFogMaterial";
    }
    _clearFogMaterial->SetTexture("_SkyboxTex", _clearFogPicture);
    Graphics::Blit(source, destination, _clearFogMaterial.get());
}

}  // namespace farm
