#pragma once
// The map fog: a square grid of fog values (255 full fog, 0 clear) over the map plane, cleared
// around the units that reveal it and uploaded every updateFrequency seconds into a one-channel
// texture. After each upload the cells fall back to the partial-fog floor, so the map shows the
// unexplored, the explored and what is seen now. The camera it sits on draws the fog over its
// picture (FogOfWarRender.cpp); further cameras draw it through FogOfWarSecondary.

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <span>
#include <string_view>
#include <vector>

#include "fog/ColliderFogRectList.h"
#include "fog/FogOfWarMode.h"
#include "fog/Vector2i.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Rect2D.h"
#include "platform/render/Texture.h"

namespace farm {

class Camera;
class Collider;
class Material;
class RenderTexture;
class SceneObject;
class Texture2D;
struct FogFill;
struct FogSight;

class FogOfWar : public Component {
public:
    static constexpr std::string_view kTypeName = "FogOfWar";
    ~FogOfWar() override;

    int mapResolution = 128;
    float mapSize = 128;
    /// The grid's centre on the map plane.
    Vector2 mapOffset{0, 0};
    FogOfWarMode mode = FogOfWarMode::Mode3D;
    FilterMode filterMode = FilterMode::Bilinear;
    Color fogColor{0, 0, 0, 1};
    /// Lets the layers of clearFogMask show through the fog (a second camera draws them).
    bool clearFog = false;
    uint32_t clearFogMask = 0xFFFFFFFFu;
    /// How far, in world units, sight reaches past an obstacle's near face.
    float fieldOfViewPenetration = 1;
    /// Obstacles narrower than this on the map plane (a cow, a bale, a post) do not hide what lies
    /// behind them; 0 lets everything of the mask block.
    float minObstacleSize = 0;
    /// The share of a unit's radius over which the fog fades in at its edge.
    float fogEdgeRadius = 0.2f;
    /// The fog (0..1) explored cells fall back to.
    float partialFogAmount = 0.5f;
    /// Seconds between texture uploads, and between a unit's passes.
    float updateFrequency = 0.1f;
    /// Inits on the first frame unless something did before (the scene's own fog does).
    bool initOnStart = false;

    static void Describe(Fields<FogOfWar>& f) {
        f("mapResolution", &FogOfWar::mapResolution)("mapSize", &FogOfWar::mapSize)("mapOffset",
                                                                                    &FogOfWar::mapOffset);
        f("mode", &FogOfWar::mode)("filterMode", &FogOfWar::filterMode)("fogColor", &FogOfWar::fogColor);
        f("clearFog", &FogOfWar::clearFog)("clearFogMask", &FogOfWar::clearFogMask);
        f("fieldOfViewPenetration", &FogOfWar::fieldOfViewPenetration)("fogEdgeRadius",
                                                                       &FogOfWar::fogEdgeRadius);
        f("minObstacleSize", &FogOfWar::minObstacleSize);
        f("partialFogAmount", &FogOfWar::partialFogAmount)("updateFrequency", &FogOfWar::updateFrequency);
        f("initOnStart", &FogOfWar::initOnStart);
    }

    /// The fog Init made current, or nullptr (none yet, or destroyed).
    static FogOfWar* current() { return _current.Get(); }

    /// Makes the grid (all fogged), the texture and the material, and becomes current. A second
    /// call starts the grid afresh.
    void Init();
    bool initialised() const { return !_cells.empty(); }

    // ---- the grid ----
    void SetAll(uint8_t value);
    /// Clears around a point; colliders of `layerMask` near it block the view.
    void Unfog(const Vector3& position, float radius, uint32_t layerMask);
    /// The same, repeating what `sight` saw while the unit stays in its cell (FogSight.h).
    void Unfog(const Vector3& position, float radius, uint32_t layerMask, FogSight& sight);
    /// Clears the cells from the rectangle's minimum corner (inclusive) to its maximum (exclusive).
    /// The rectangle lies in the map plane: (x, y) in Mode2D, (x, z) in Mode3D.
    void Unfog(const Rect2D& rect);
    Vector2i WorldPositionToFogPosition(const Vector3& position) const;
    Vector2 WorldPositionToFogPositionNormalized(const Vector3& position) const;
    /// The value of the cell under a world position; 255 (unexplored) off the map or before Init.
    uint8_t GetFogValue(const Vector3& position) const;
    bool IsInCompleteFog(const Vector3& position) const { return GetFogValue(position) > 240; }
    bool IsInPartialFog(const Vector3& position) const { return GetFogValue(position) > 20; }
    /// The grid itself, row-major (y × mapResolution + x); empty before Init.
    std::span<uint8_t> GetFogValues() { return _cells; }
    std::span<const uint8_t> GetFogValues() const { return _cells; }
    /// Copies `values` over the grid; refused with a log error unless it has mapResolution² entries.
    bool SetFogValues(std::span<const uint8_t> values);
    /// Moves whenever a cell is explored for the first time (or the grid is replaced): what a
    /// keeper of the explored map compares to know whether there is anything new to keep.
    uint64_t exploredRevision() const { return _exploredRevision; }
    /// Shares of the cells ever cleared (below 255) and clear now (0).
    float ExploredFraction() const;
    float ClearFraction() const;

    // ---- the texture ----
    Texture2D* texture() const { return _texture.get(); }
    float pixelSize() const { return mapSize / float(mapResolution); }
    /// Loads the cells into the texture, then raises every cell below the partial-fog floor to it.
    void UpdateTexture();
    /// How many uploads have run (for tests and the benchmark).
    uint64_t uploads() const { return _uploads; }

    // ---- drawing (FogOfWarRender.cpp) ----
    /// Draws the fogged `source` into `destination` as `camera` sees it.
    void RenderFog(RenderTexture* source, RenderTexture* destination, Camera& camera,
                   Transform& cameraTransform);
    /// The same with the clear-fog layers chosen by the caller (a map that lets its markers show).
    void RenderFog(RenderTexture* source, RenderTexture* destination, Camera& camera,
                   Transform& cameraTransform, bool clearLayers, uint32_t layerMask);
    Material* material() const { return _material.get(); }

    /// A draw in [0, updateFrequency] to spread units' passes over the period. The fog's own
    /// generator, so revealing the map leaves the game's random sequence alone.
    float SpreadDelay();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;
    void OnDestroy() override;

private:
    /// Hands the fog to the camera's own drawing (without clear-fog layers, which need a pass
    /// over the finished picture), or takes it back.
    void ShowOnCamera(bool show);
    bool DrawnByCamera(const Camera& camera) const;
    /// A cell brought down to `target`, never raised.
    void Lower(uint8_t& cell, uint8_t target) {
        if (target >= cell) return;
        if (cell == 255) ++_exploredRevision;
        cell = target;
    }
    void CirclePass(const FogFill& fill);
    void LineOfSightPass(const FogFill& fill, uint32_t layerMask);
    /// Fills _obstacles for the unit; false when nothing blocks its view.
    bool CollectObstacles(const FogFill& fill, uint32_t layerMask);
    bool Blocked(const FogFill& fill, int32_t dx, int32_t dy, uint32_t layerMask) const;
    /// What the line-of-sight pass would bring each cell of the box down to.
    void Look(const FogFill& fill, uint32_t layerMask, FogSight& sight);
    void FullFogPass(RenderTexture* source, RenderTexture* destination, Camera& camera,
                     Transform& cameraTransform);
    void ClearFogPass(RenderTexture* source, RenderTexture* destination, Camera& camera, uint32_t layerMask);

    static inline Ref<FogOfWar> _current;

    std::vector<uint8_t> _cells;
    std::shared_ptr<Texture2D> _texture;
    std::shared_ptr<Material> _material;
    float _uploadCountdown = 0;
    uint64_t _uploads = 0;
    uint64_t _exploredRevision = 0;
    ColliderFogRectList _obstacles{*this};
    std::array<Collider*, 64> _overlaps{};
    std::minstd_rand _spread;

    // The clear-fog pass's objects, made on first use and kept (remade only at a new size).
    std::shared_ptr<RenderTexture> _foggedPicture;
    Ref<SceneObject> _clearFogCameraObject;
    std::shared_ptr<RenderTexture> _clearFogPicture;
    std::shared_ptr<Material> _clearFogMaterial;
};

}  // namespace farm
