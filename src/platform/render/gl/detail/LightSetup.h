#pragma once
// The scene's lights and the render settings as the mesh program's uniforms: up to 4 directional
// lights and 8 point or spot lights (the nearest to the camera), ambient light from the sky and
// from the ground, and fog. Colours go to the lit programs in linear space.

#include <array>
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/render/Aabb.h"

namespace farm {
class Camera;
class Light;
}  // namespace farm

namespace farm::gl {

class GlProgram;

struct LightUniforms {
    static constexpr int kMaxDirectional = 4;
    static constexpr int kMaxPoint = 8;
    int directionalCount = 0;
    std::array<Vector3, kMaxDirectional> directionalDirection{};  // towards the light
    std::array<Vector3, kMaxDirectional> directionalColor{};
    int pointCount = 0;
    std::array<Vector4, kMaxPoint> pointPositionRange{};
    std::array<Vector3, kMaxPoint> pointColor{};
    std::array<Vector4, kMaxPoint> pointSpot{};
    Vector3 ambient{0};
    Vector3 groundAmbient{0};
    /// The directional light whose shadows are drawn (always the first one), or nullptr.
    const Light* sun = nullptr;
};

struct FogUniforms {
    int mode = 0;  // 0 off, else FogMode
    Vector3 color{0};
    Vector3 params{0};  // density, start, end
};

/// Lights that shine on `layerMask` as seen from `camera`.
LightUniforms GatherLights(const Camera& camera);
/// Whether any of the gathered lamps may light some point of the box (its bounding sphere
/// against each lamp's range and, for a spot, its cone).
bool LampsReach(const LightUniforms& lights, const Aabb& box);
/// `linear`: for the lit programs, which mix fog in linear space.
FogUniforms GatherFog(bool linear);

void Apply(GlProgram& program, const LightUniforms& lights);
void Apply(GlProgram& program, const FogUniforms& fog);

}  // namespace farm::gl
