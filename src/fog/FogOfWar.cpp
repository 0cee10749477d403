/*
 * Holds the fog grid and runs its cycle: units lower cells through Unfog, Update uploads the grid
 * once per period, and the upload then lifts cells to the partial-fog floor. A cell therefore
 * stays clear only while something keeps revealing it. Unfog needs the grid that Init makes and
 * does nothing before it. A reveal uses a plain circle when no obstacle is near and otherwise
 * tests cells for line of sight; these passes share _obstacles and _overlaps as scratch space, so
 * two must not run at the same time on one fog.
 */
#include "fog/FogOfWar.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "fog/FogFill.h"
#include "fog/FogSight.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"

namespace farm {

namespace {

/// Grids larger than this side are refused: 4096² bytes is already 16 MB.
constexpr int kMaxResolution = 4096;
/// The units' spread needs no surprise, only variety: a fixed seed keeps runs alike.
constexpr unsigned kSpreadSeed = 20270104u;

/// Every cell below `floor` raised to it; sixteen at a time where the processor can.
void RaiseToFloor(std::span<uint8_t> cells, uint8_t floor) {
    // With SSE2 the first loop takes blocks of 16 and the last one the rest: 100 cells are 96 and
    // then 4. The maximum is unsigned, so a floor of 127 lifts 0 to 127 and leaves 255 alone.
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i low = _mm_set1_epi8(char(floor));
    for (; i + 16 <= cells.size(); i += 16) {
        auto* p = reinterpret_cast<__m128i*>(cells.data() + i);
        _mm_storeu_si128(p, _mm_max_epu8(_mm_loadu_si128(p), low));
    }
#endif
    for (; i < cells.size(); ++i) cells[i] = std::max(cells[i], floor);
}

}  // namespace

FogOfWar::~FogOfWar() = default;

void FogOfWar::Init() {
    // Written as !(mapSize > 0) so that NaN is refused too. A refused first call leaves the grid
    // empty, which Unfog and GetFogValue check for, and does not make this fog current.
    if (mapResolution < 2 || mapResolution > kMaxResolution || !(mapSize > 0) || !std::isfinite(mapSize)) {
        Log::Error("FogOfWar on '" + name() + "': mapResolution must be 2.." +
                   std::to_string(kMaxResolution) + " and mapSize above 0 (got " +
                   std::to_string(mapResolution) + ", " + std::to_string(mapSize) +
                   "); the map stays without fog");
        return;
    }
    _current = this;
    _texture = Texture2D::Create(mapResolution, mapResolution, TextureFormat::Alpha8, false);
    _texture->name = "FogTexture";
    _texture->wrapMode = TextureWrapMode::Clamp;
    _material = Material::Create("FogOfWarShader");
    _material->name = "FogMaterial";
    _material->SetTexture("_FogTex", _texture);
    _material->SetInt("_FogTextureSize", mapResolution);
    _material->SetFloat("_MapSize", mapSize);
    _material->SetVector("_MapOffset", Vector4(mapOffset.x, mapOffset.y, 0, 0));
    _cells.assign(size_t(mapResolution) * size_t(mapResolution), 255);
    if (Camera* camera = GetComponent<Camera>()) camera->depthTextureMode |= DepthTextureMode::Depth;
    _spread.seed(kSpreadSeed);
    _uploadCountdown = updateFrequency;
    // Gives the texture its contents before the first period runs out; the floor changes nothing
    // here, since every cell is 255.
    UpdateTexture();
    ShowOnCamera(isActiveAndEnabled());
}

void FogOfWar::SetAll(uint8_t value) {
    std::fill(_cells.begin(), _cells.end(), value);
    ++_exploredRevision;
}

Vector2i FogOfWar::WorldPositionToFogPosition(const Vector3& p) const {
    const float a = p.x;
    const float b = mode == FogOfWarMode::Mode2D ? p.y : p.z;
    const float perUnit = float(mapResolution) / mapSize;
    // With 128 cells over 256 units and no map offset, x = 10 gives 5, and adding half the grid
    // makes cell 69. The result may lie off the grid, so callers check or clamp it.
    const Vector2i cell(Vector2((a - mapOffset.x) * perUnit, (b - mapOffset.y) * perUnit));
    const int32_t half = mapResolution / 2;
    // A position far off the map gives the smallest int; keep the sum from wrapping round.
    auto shift = [half](int32_t v) { return int32_t(std::min<int64_t>(int64_t(v) + half, INT32_MAX)); };
    return {shift(cell.x), shift(cell.y)};
}

Vector2 FogOfWar::WorldPositionToFogPositionNormalized(const Vector3& p) const {
    const float a = p.x;
    const float b = mode == FogOfWarMode::Mode2D ? p.y : p.z;
    return {(a - mapOffset.x) / mapSize + 0.5f, (b - mapOffset.y) / mapSize + 0.5f};
}

uint8_t FogOfWar::GetFogValue(const Vector3& position) const {
    const Vector2i cell = WorldPositionToFogPosition(position);
    if (_cells.empty() || cell.x < 0 || cell.y < 0 || cell.x >= mapResolution || cell.y >= mapResolution)
        return 255;
    return _cells[size_t(cell.y) * size_t(mapResolution) + size_t(cell.x)];
}

bool FogOfWar::SetFogValues(std::span<const uint8_t> values) {
    if (values.size() != _cells.size() || _cells.empty()) {
        Log::Error("FogOfWar.SetFogValues: " + std::to_string(values.size()) + " values for a grid of " +
                   std::to_string(_cells.size()) + " cells; the grid is unchanged");
        return false;
    }
    std::copy(values.begin(), values.end(), _cells.begin());
    ++_exploredRevision;
    return true;
}

float FogOfWar::ExploredFraction() const {
    if (_cells.empty()) return 0;
    // The outer frame is counted, though unit passes leave it fogged, so they alone cannot bring
    // the share to 1.
    const auto n = std::count_if(_cells.begin(), _cells.end(), [](uint8_t v) { return v < 255; });
    return float(n) / float(_cells.size());
}

float FogOfWar::ClearFraction() const {
    if (_cells.empty()) return 0;
    // Just after an upload this is 0 whenever the floor is above 0, until units clear their cells
    // again.
    return float(std::count(_cells.begin(), _cells.end(), uint8_t(0))) / float(_cells.size());
}

float FogOfWar::SpreadDelay() {
    return std::uniform_real_distribution<float>(0, std::max(0.0f, updateFrequency))(_spread);
}

// ---- uploads -------------------------------------------------------------------------------------

void FogOfWar::UpdateTexture() {
    if (!_texture || _cells.empty()) return;
    _texture->LoadRawTextureData(_cells);
    _texture->filterMode = filterMode;
    _texture->Apply();
    ++_uploads;
    // Has to follow the upload, or the texture would never show a cell clearer than the floor. At
    // 0.5 the floor is 127, so a cell at 0 is uploaded clear once and then needs a new reveal.
    RaiseToFloor(_cells, uint8_t(std::clamp(partialFogAmount, 0.0f, 1.0f) * 255.0f));
}

void FogOfWar::OnEnable() {
    if (_texture) UpdateTexture();
}

void FogOfWar::Start() {
    if (initOnStart && !initialised()) Init();
}

void FogOfWar::OnDisable() {
    ShowOnCamera(false);
}

void FogOfWar::Update() {
    if (!_texture) return;
    ShowOnCamera(true);
    _uploadCountdown -= Time::deltaTime();
    if (_uploadCountdown > 0) return;
    // Restarted rather than topped up, so a long frame causes one upload and not a burst.
    _uploadCountdown = updateFrequency;
    UpdateTexture();
}

void FogOfWar::OnDestroy() {
    ShowOnCamera(false);
    // Another fog may have become current since; destroying this one must not clear that.
    if (_current == this) _current.Reset();
}

// ---- unfogging -----------------------------------------------------------------------------------

void FogOfWar::Unfog(const Vector3& position, float radius, uint32_t layerMask) {
    if (_cells.empty()) return;
    const FogFill fill(*this, position, radius);
    if (CollectObstacles(fill, layerMask))
        LineOfSightPass(fill, layerMask);
    else
        CirclePass(fill);
}

void FogOfWar::Unfog(const Vector3& position, float radius, uint32_t layerMask, FogSight& sight) {
    if (_cells.empty()) return;
    const FogFill fill(*this, position, radius);
    const float now = Time::time();
    if (!sight.Matches(fill, layerMask, this, now)) Look(fill, layerMask, sight);
    // Targets lie row by row over the box, in the order Look wrote them, so pointer and loops
    // advance together. They are applied on every call, because each upload may have raised the
    // cells again.
    const uint8_t* target = sight.targets.data();
    for (int32_t y = fill.yStart; y < fill.yEnd; ++y) {
        uint8_t* row = _cells.data() + size_t(y) * size_t(mapResolution);
        for (int32_t x = fill.xStart; x < fill.xEnd; ++x, ++target) Lower(row[x], *target);
    }
}

// Stores targets without touching the grid. Cells already clear are worked out too, unlike in the
// direct passes, because the result is reused after the floor has raised them.
void FogOfWar::Look(const FogFill& fill, uint32_t layerMask, FogSight& sight) {
    sight.Reset(fill, layerMask, this, Time::time());
    const bool obstacles = CollectObstacles(fill, layerMask);
    uint8_t* target = sight.targets.data();
    for (int32_t y = fill.yStart; y < fill.yEnd; ++y) {
        const int32_t dy = y - fill.position.y;
        for (int32_t x = fill.xStart; x < fill.xEnd; ++x, ++target) {
            const int32_t dx = x - fill.position.x;
            const int32_t d2 = dx * dx + dy * dy;
            // Skipped cells keep the value Reset left. The radius test applies only with
            // obstacles, to match LineOfSightPass; CirclePass has none, and with fogEdgeRadius 0
            // it clears cells at exactly the radius.
            if (obstacles &&
                (d2 >= fill.radiusSqr || (_obstacles.Contains({x, y}) && Blocked(fill, dx, dy, layerMask))))
                continue;
            *target = fill.TargetValue(d2);
        }
    }
}

void FogOfWar::Unfog(const Rect2D& rect) {
    if (_cells.empty()) return;
    auto onPlane = [this](float a, float b) {
        return mode == FogOfWarMode::Mode2D ? Vector3(a, b, 0) : Vector3(a, 0, b);
    };
    const Vector2i from = WorldPositionToFogPosition(onPlane(rect.x, rect.y));
    const Vector2i to = WorldPositionToFogPosition(onPlane(rect.x + rect.width, rect.y + rect.height));
    // Clamped to the whole grid, so unlike a unit's circle a rectangle can clear the outer frame;
    // one wholly off the map leaves the loops empty.
    const int32_t x0 = std::max(from.x, 0), x1 = std::min(to.x, mapResolution);
    const int32_t y0 = std::max(from.y, 0), y1 = std::min(to.y, mapResolution);
    for (int32_t y = y0; y < y1; ++y)
        for (int32_t x = x0; x < x1; ++x) Lower(_cells[size_t(y) * size_t(mapResolution) + size_t(x)], 0);
}

void FogOfWar::CirclePass(const FogFill& fill) {
    for (int32_t y = fill.yStart; y < fill.yEnd; ++y) {
        uint8_t* row = _cells.data() + size_t(y) * size_t(mapResolution);
        const int32_t dy = y - fill.position.y;
        for (int32_t x = fill.xStart; x < fill.xEnd; ++x) {
            if (row[x] == 0) continue;
            const int32_t dx = x - fill.position.x;
            Lower(row[x], fill.TargetValue(dx * dx + dy * dy));
        }
    }
}

// Rebuilds _obstacles for one pass, so its contents hold only until the next call. A false result
// lets the direct pass use the circle and cast no rays.
bool FogOfWar::CollectObstacles(const FogFill& fill, uint32_t layerMask) {
    _obstacles.Clear();
    if (layerMask == 0) return false;
    int found = 0;
    if (mode == FogOfWarMode::Mode3D)
        found = Physics::OverlapSphereNonAlloc(fill.worldPosition, fill.worldRadius, _overlaps, layerMask,
                                               QueryTriggerInteraction::Ignore);
    else
        found = Physics2D::OverlapCircleNonAlloc(Vector2(fill.worldPosition.x, fill.worldPosition.y),
                                                 fill.worldRadius, _overlaps, layerMask);
    if (found <= 0) return false;
    if (minObstacleSize > 0) {
        // Small things are dropped here, in place: what stays keeps its order.
        auto small = [this](const Collider* c) {
            // The longer side on the map plane decides: with a limit of 1, a post of 0.4 x 0.4 is
            // dropped and a wall of 0.2 x 6 stays.
            const Vector3 size = c->bounds().size();
            const float across =
                mode == FogOfWarMode::Mode3D ? std::max(size.x, size.z) : std::max(size.x, size.y);
            return across < minObstacleSize;
        };
        found = int(std::remove_if(_overlaps.begin(), _overlaps.begin() + found, small) - _overlaps.begin());
        if (found == 0) return false;
    }
    _obstacles.Add(std::span<Collider* const>(_overlaps.data(), size_t(found)));
    _obstacles.ExtendToCircleEdge(fill.position, fill.radius);
    _obstacles.Optimise();
    return !_obstacles.empty();
}

// Casts a ray from the unit towards the cell, no longer than the distance between their cells, so
// obstacles farther off do not count.
bool FogOfWar::Blocked(const FogFill& fill, int32_t dx, int32_t dy, uint32_t layerMask) const {
    const float cells = std::sqrt(float(dx * dx + dy * dy));
    if (cells <= 0) return false;  // the unit's own cell
    const float length = cells * pixelSize();
    float hitDistance = 0;
    if (mode == FogOfWarMode::Mode3D) {
        RaycastHit hit;
        const Vector3 direction = glm::normalize(Vector3(float(dx), 0, float(dy)));
        if (!Physics::Raycast(fill.worldPosition, direction, hit, length, layerMask,
                              QueryTriggerInteraction::Ignore))
            return false;
        hitDistance = hit.distance;
    } else {
        const Vector2 direction = glm::normalize(Vector2(float(dx), float(dy)));
        const RaycastHit2D hit = Physics2D::Raycast(Vector2(fill.worldPosition.x, fill.worldPosition.y),
                                                    direction, length, layerMask);
        if (!hit) return false;
        hitDistance = hit.distance;
    }
    if (fieldOfViewPenetration == 0) return true;
    // With a penetration of 1 and a wall hit at 5, a cell 5.5 away is seen and one 6 away is not,
    // given a radius of at least 6.
    const float limit = std::min(hitDistance + fieldOfViewPenetration, fill.worldRadius);
    return length >= limit;
}

void FogOfWar::LineOfSightPass(const FogFill& fill, uint32_t layerMask) {
    for (int32_t y = fill.yStart; y < fill.yEnd; ++y) {
        uint8_t* row = _cells.data() + size_t(y) * size_t(mapResolution);
        const int32_t dy = y - fill.position.y;
        for (int32_t x = fill.xStart; x < fill.xEnd; ++x) {
            const int32_t dx = x - fill.position.x;
            const int32_t d2 = dx * dx + dy * dy;
            if (row[x] == 0 || d2 >= fill.radiusSqr) continue;
            // Contains comes first because it spares the ray for cells outside the collected
            // obstacle areas.
            if (_obstacles.Contains({x, y}) && Blocked(fill, dx, dy, layerMask)) continue;
            Lower(row[x], fill.TargetValue(d2));
        }
    }
}

}  // namespace farm
