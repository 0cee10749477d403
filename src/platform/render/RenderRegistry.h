#pragma once
// What the renderer draws, kept up to date by the components themselves as they are enabled,
// disabled and destroyed, so a frame never walks the scene. One per engine.

#include <memory>
#include <span>
#include <vector>

#include "platform/core/EngineService.h"
#include "platform/render/RenderSettings.h"

namespace farm {

class Camera;
class Light;
class Renderer;
class RenderTexture;
class Terrain;
class GraphicsBackend;

class RenderRegistry final : public EngineService {
public:
    /// The running engine's registry, made on first use; nullptr without an engine.
    static RenderRegistry* Current();

    /// Enabled cameras in the order they were enabled (Camera::main takes the first tagged one).
    std::span<Camera* const> cameras() const { return _cameras; }
    /// Enabled cameras sorted by depth, lowest first: the order they draw in.
    std::vector<Camera*> CamerasInRenderOrder() const;
    std::span<Light* const> lights() const { return _lights; }
    /// Enabled renderers of every kind, in no particular order.
    std::span<Renderer* const> renderers() const { return _renderers; }
    /// Enabled terrains, in the order they were enabled.
    std::span<Terrain* const> terrains() const { return _terrains; }

    // ---- screen, set by the window app ----
    int screenWidth = 1280;
    int screenHeight = 720;

    RenderSettingsData settings;
    GraphicsBackend* backend = nullptr;
    std::weak_ptr<RenderTexture> activeTarget;

    void OnSceneUnloading(Scene&) override;

    // ---- called by the components ----
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Light& light);
    void Remove(Light& light);
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(Terrain& terrain);
    void Remove(Terrain& terrain);

private:
    std::vector<Camera*> _cameras;
    std::vector<Light*> _lights;
    std::vector<Renderer*> _renderers;
    std::vector<Terrain*> _terrains;
};

}  // namespace farm
