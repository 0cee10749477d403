#pragma once
// Geometry rebuilt every frame on the CPU in world space: sprites, line strips, particle
// billboards and 3D text glyphs. Each appender adds whole triangles (6 vertices per quad) to the
// frame's vertex list; the caller turns the added range into a draw.

#include <vector>

#include "platform/core/Math.h"

namespace farm {
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
}  // namespace farm

namespace farm::gl {

struct DynamicVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};
static_assert(sizeof(DynamicVertex) == 9 * sizeof(float));

/// Where the camera is and how it is turned, for strips and billboards that face it.
struct CameraBasis {
    Vector3 position{0};
    Vector3 right{1, 0, 0};
    Vector3 up{0, 1, 0};
    Vector3 forward{0, 0, 1};
    bool orthographic = false;
};

/// Appends the four corners a, b, c, d (in order round the quad) as two triangles.
void AppendQuad(std::vector<DynamicVertex>& out, const DynamicVertex& a, const DynamicVertex& b,
                const DynamicVertex& c, const DynamicVertex& d);

void AppendSprite(const SpriteRenderer& sprite, const Color& tint, std::vector<DynamicVertex>& out);
void AppendLine(const LineRenderer& line, const Color& tint, const CameraBasis& camera,
                std::vector<DynamicVertex>& out);
void AppendParticles(const ParticleSystem& system, const Color& tint, const CameraBasis& camera,
                     std::vector<DynamicVertex>& out);

/// Slides each vertex along its line of sight (screen place kept) so it lies no deeper than
/// `anchor`, less `pull` towards the eye: a label is then hidden by what stands in front of its
/// anchor, never sliced by a wall it reaches into behind it.
void KeepToAnchorDepth(DynamicVertex* first, DynamicVertex* last, const Vector3& anchor, float pull,
                       const CameraBasis& camera);

}  // namespace farm::gl
