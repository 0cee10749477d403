/*
 * Builds camera-facing and flat quads for sprites, lines and particles, and adds them to one
 * vertex list. Every appender works out four world-space corners, multiplies the object's colour
 * by the caller's tint and hands the corners to AppendQuad, so the list holds plain triangles with
 * no index buffer. Nothing is kept between calls: the list and the camera basis come from the
 * caller. KeepToAnchorDepth is a separate step over vertices already made, and changes only their
 * positions.
 */
#include "platform/render/gl/detail/DynamicGeometry.h"

#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace farm::gl {
namespace {

Color Times(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Vector3 Point(const Matrix4& m, const Vector3& p) {
    return Vector3(m * Vector4(p, 1.0f));
}

}  // namespace

void AppendQuad(std::vector<DynamicVertex>& out, const DynamicVertex& a, const DynamicVertex& b,
                const DynamicVertex& c, const DynamicVertex& d) {
    // The triangles a b c and a c d share the diagonal a-c and wind the same way. The corners must
    // not be references into `out`, since a push may move its storage.
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
    out.push_back(a);
    out.push_back(c);
    out.push_back(d);
}

void KeepToAnchorDepth(DynamicVertex* first, DynamicVertex* last, const Vector3& anchor, float pull,
                       const CameraBasis& camera) {
    // Depth is measured along the view direction. With the anchor 10 ahead and a pull of 0.5 the
    // limit is 9.5, and a perspective vertex at depth 19 has its offset from the eye halved.
    const float limit = glm::dot(anchor - camera.position, camera.forward) - pull;
    if (limit <= 0) return;  // an anchor at or behind the eye: nothing to keep to
    for (DynamicVertex* v = first; v != last; ++v) {
        const Vector3 offset = v->position - camera.position;
        const float depth = glm::dot(offset, camera.forward);
        // Past this test depth exceeds a positive limit, so limit / depth lies between 0 and 1.
        if (depth <= limit) continue;
        // Straight back along the view for a parallel view, towards the eye for a perspective one.
        v->position = camera.orthographic ? v->position - camera.forward * (depth - limit)
                                          : camera.position + offset * (limit / depth);
    }
}

void AppendSprite(const SpriteRenderer& sprite, const Color& tint, std::vector<DynamicVertex>& out) {
    const SpriteAsset* asset = sprite.sprite.get();
    if (!asset || !asset->texture) return;
    const Vector2 size = asset->size();
    // The pivot is a fraction of the size and lands on the local origin: width 2 with pivot 0.5
    // spans -1 to 1.
    const float x0 = -asset->pivot.x * size.x, x1 = x0 + size.x;
    const float y0 = -asset->pivot.y * size.y, y1 = y0 + size.y;
    const float tw = float(asset->texture->width()), th = float(asset->texture->height());
    float u0 = asset->rect.x / tw, u1 = (asset->rect.x + asset->rect.width) / tw;
    float v0 = asset->rect.y / th, v1 = (asset->rect.y + asset->rect.height) / th;
    // Flipping swaps texture coordinates only, so the corners and their winding stay as they were.
    if (sprite.flipX) std::swap(u0, u1);
    if (sprite.flipY) std::swap(v0, v1);
    const Matrix4& m = sprite.transform()->localToWorldMatrix();
    const Color c = Times(sprite.color, tint);
    AppendQuad(out, {Point(m, {x0, y0, 0}), {u0, v0}, c}, {Point(m, {x0, y1, 0}), {u0, v1}, c},
               {Point(m, {x1, y1, 0}), {u1, v1}, c}, {Point(m, {x1, y0, 0}), {u1, v0}, c});
}

void AppendLine(const LineRenderer& line, const Color& tint, const CameraBasis& camera,
                std::vector<DynamicVertex>& out) {
    const int n = line.positionCount();
    if (n < 2) return;
    const Matrix4& m = line.transform()->localToWorldMatrix();
    auto world = [&](int i) {
        // The wrap serves a loop's last segment, whose end index n becomes point 0.
        const Vector3& p = line.positions[size_t(i % n)];
        return line.useWorldSpace ? p : Point(m, p);
    };
    // Four points make three segments when open, four when looped.
    const int segments = line.loop ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        // Width and colour advance by segment count, not by length: in an open line of five
        // points, segment 1 runs from 0.25 to 0.5.
        const float t0 = float(i) / float(segments), t1 = float(i + 1) / float(segments);
        const Vector3 a = world(i), b = world(i + 1);
        const Vector3 along = b - a;
        // Perpendicular to both the segment and the direction to the camera, so the strip turns
        // its flat side to the eye.
        Vector3 side = glm::cross(along, camera.position - (a + b) * 0.5f);
        const float length = glm::length(side);
        // Two equal points end here as well, which keeps the division below from a zero length.
        if (length < 1e-6f) continue;  // a segment pointing at the camera has no visible width
        side /= length;
        const Vector3 s0 = side * (line.WidthAt(t0) * 0.5f), s1 = side * (line.WidthAt(t1) * 0.5f);
        const Color c0 = Times(Lerp(line.startColor, line.endColor, t0), tint);
        const Color c1 = Times(Lerp(line.startColor, line.endColor, t1), tint);
        AppendQuad(out, {a - s0, {0, 0}, c0}, {a + s0, {0, 1}, c0}, {b + s1, {1, 1}, c1},
                   {b - s1, {1, 0}, c1});
    }
}

void AppendParticles(const ParticleSystem& system, const Color& tint, const CameraBasis& camera,
                     std::vector<DynamicVertex>& out) {
    const bool local = system.simulationSpace == SimulationSpace::Local;
    const Matrix4& m = system.transform()->localToWorldMatrix();
    for (const Particle& p : system.particles()) {
        const Vector3 centre = local ? Point(m, p.position) : p.position;
        // Only the centre goes through the system's matrix; its scale and rotation leave the
        // billboard's own size and facing alone.
        const Vector3 r = camera.right * (p.size * 0.5f), u = camera.up * (p.size * 0.5f);
        const Color c = Times(p.color, tint);
        AppendQuad(out, {centre - r - u, {0, 0}, c}, {centre - r + u, {0, 1}, c}, {centre + r + u, {1, 1}, c},
                   {centre + r - u, {1, 0}, c});
    }
}

}  // namespace farm::gl
