/*
 * Builds simple meshes by adding vertices with normals and UVs to a Builder, joining them into
 * triangles by index and handing the arrays to a Mesh at the end. Each shape gives Triangle an
 * outward direction, and the winding follows from that rather than from the corner order at the
 * call. Counts of segments, rings and cells are clamped first, so the loops and divisions work on
 * at least one step.
 */
#include "platform/render/MeshPrimitives.h"

#include <algorithm>
#include <numbers>
#include <vector>

namespace farm::primitives {
namespace {

// Collects channels, then hands them to a mesh in one go.
struct Builder {
    // Parallel arrays: entry i of each belongs to vertex i, which Add keeps true by pushing to all
    // three.
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    // 32 bits are needed: a plane of 256 by 256 cells has 257 * 257 = 66049 vertices.
    std::vector<uint32_t> triangles;

    uint32_t Add(const Vector3& p, const Vector3& n, const Vector2& t) {
        vertices.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<uint32_t>(vertices.size() - 1);
    }

    /// Winds the triangle so that it faces `outward`, whatever order the corners came in.
    void Triangle(uint32_t a, uint32_t b, uint32_t c, const Vector3& outward) {
        const Vector3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        // A negative dot product means the face looks inward, and swapping two corners turns it
        // round.
        if (glm::dot(face, outward) < 0) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }

    std::shared_ptr<Mesh> Finish(const char* name) {
        auto mesh = std::make_shared<Mesh>(name);
        // Vertices go first: SetTriangles checks indices against them, and SetVertices also fills
        // in the bounds.
        mesh->SetVertices(vertices);
        mesh->SetNormals(normals);
        mesh->SetUVs(uv);
        mesh->SetTriangles(triangles);
        return mesh;
    }
};

// With a minimum of 3, a request for 0 gives 3 and one for 1000 gives 256.
int ClampSegments(int segments, int minimum) {
    return std::clamp(segments, minimum, kMaxSegments);
}

}  // namespace

std::shared_ptr<Mesh> Box(const Vector3& size) {
    Builder b;
    const Vector3 h = size * 0.5f;
    // Each face: its normal and two in-face axes.
    const Vector3 faces[6][3] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                 {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                                 {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
    for (const auto& [n, u, v] : faces) {
        // The normal picks one half size: for size (2, 4, 6) the +Y face is centred on (0, 2, 0).
        const Vector3 c = n * h;
        const Vector3 du = u * h, dv = v * h;
        const uint32_t i0 = b.Add(c - du - dv, n, {0, 0});
        const uint32_t i1 = b.Add(c + du - dv, n, {1, 0});
        const uint32_t i2 = b.Add(c + du + dv, n, {1, 1});
        const uint32_t i3 = b.Add(c - du + dv, n, {0, 1});
        b.Triangle(i0, i1, i2, n);
        b.Triangle(i0, i2, i3, n);
    }
    return b.Finish("Box");
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
    segments = ClampSegments(segments, 3);
    Builder b;
    const float h = height * 0.5f;
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(segments);
    // Side: a seam column is repeated so UVs wrap cleanly.
    for (int i = 0; i <= segments; ++i) {
        const float a = step * static_cast<float>(i);
        const Vector3 n{std::cos(a), 0, std::sin(a)};
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        b.Add(n * radius + Vector3(0, -h, 0), n, {u, 0});
        b.Add(n * radius + Vector3(0, h, 0), n, {u, 1});
    }
    for (int i = 0; i < segments; ++i) {
        // Columns are stored bottom then top, so column i holds 2i and 2i + 1; for i = 1 the quad
        // is 2, 3, 4, 5.
        const uint32_t lo0 = static_cast<uint32_t>(2 * i), hi0 = lo0 + 1, lo1 = lo0 + 2, hi1 = lo0 + 3;
        // The sum of the two column normals points through the middle of the quad.
        const Vector3 out = b.normals[lo0] + b.normals[lo1];
        b.Triangle(lo0, hi0, hi1, out);
        b.Triangle(lo0, hi1, lo1, out);
    }
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 n{0, side, 0};
        // The caps get their own vertices, because the side's normals point sideways and these
        // point along Y.
        const uint32_t centre = b.Add({0, side * h, 0}, n, {0.5f, 0.5f});
        for (int i = 0; i <= segments; ++i) {
            const float a = step * static_cast<float>(i);
            b.Add({std::cos(a) * radius, side * h, std::sin(a) * radius}, n,
                  {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
        // The rim repeats its first point at the end, so the last slice needs no wrap back to
        // centre + 1.
        for (int i = 0; i < segments; ++i)
            b.Triangle(centre, centre + 1 + static_cast<uint32_t>(i), centre + 2 + static_cast<uint32_t>(i),
                       n);
    }
    return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
    segments = ClampSegments(segments, 3);
    rings = ClampSegments(rings, 2);
    Builder b;
    const float pi = std::numbers::pi_v<float>;
    for (int r = 0; r <= rings; ++r) {
        const float polar = pi * static_cast<float>(r) / static_cast<float>(rings);  // 0 at the top
        for (int s = 0; s <= segments; ++s) {
            const float azimuth = 2.0f * pi * static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 n{std::sin(polar) * std::cos(azimuth), std::cos(polar),
                            std::sin(polar) * std::sin(azimuth)};
            b.Add(n * radius, n,
                  {static_cast<float>(s) / static_cast<float>(segments),
                   1.0f - static_cast<float>(r) / static_cast<float>(rings)});
        }
    }
    const uint32_t row = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r)
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            // c is the vertex one ring below a. With 8 segments a row has 9 vertices, so r = 1, s
            // = 2 gives a = 11 and c = 20.
            const uint32_t a = r * row + s, c = a + row;
            const Vector3 out = b.normals[a] + b.normals[c + 1];
            // The bands touching a pole have one degenerate triangle each; leave it out.
            if (r != 0) b.Triangle(a, a + 1, c + 1, out);
            // At the bottom c and c + 1 meet in the pole, as a and a + 1 do at the top. With 8
            // segments and 4 rings, 48 triangles remain of 64.
            if (r + 1 != static_cast<uint32_t>(rings)) b.Triangle(a, c + 1, c, out);
        }
    return b.Finish("Sphere");
}

std::shared_ptr<Mesh> Plane(float width, float depth, int cellsX, int cellsZ) {
    cellsX = ClampSegments(cellsX, 1);
    cellsZ = ClampSegments(cellsZ, 1);
    Builder b;
    const Vector3 up{0, 1, 0};
    for (int z = 0; z <= cellsZ; ++z)
        for (int x = 0; x <= cellsX; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(cellsX);
            const float v = static_cast<float>(z) / static_cast<float>(cellsZ);
            // Subtracting 0.5 centres the grid: a width of 10 in 4 cells gives x = -5, -2.5, 0,
            // 2.5 and 5.
            b.Add({(u - 0.5f) * width, 0, (v - 0.5f) * depth}, up, {u, v});
        }
    const uint32_t row = static_cast<uint32_t>(cellsX + 1);
    for (uint32_t z = 0; z < static_cast<uint32_t>(cellsZ); ++z)
        for (uint32_t x = 0; x < static_cast<uint32_t>(cellsX); ++x) {
            const uint32_t a = z * row + x;
            b.Triangle(a, a + row, a + row + 1, up);
            b.Triangle(a, a + row + 1, a + 1, up);
        }
    return b.Finish("Plane");
}

std::shared_ptr<Mesh> Quad(float width, float height) {
    Builder b;
    const Vector3 n{0, 0, -1};
    const float w = width * 0.5f, h = height * 0.5f;
    const uint32_t i0 = b.Add({-w, -h, 0}, n, {0, 0});
    const uint32_t i1 = b.Add({w, -h, 0}, n, {1, 0});
    const uint32_t i2 = b.Add({w, h, 0}, n, {1, 1});
    const uint32_t i3 = b.Add({-w, h, 0}, n, {0, 1});
    // For positive sizes this order faces +Z, so Triangle stores it as i0, i2, i1.
    b.Triangle(i0, i1, i2, n);
    b.Triangle(i0, i2, i3, n);
    return b.Finish("Quad");
}

}  // namespace farm::primitives
