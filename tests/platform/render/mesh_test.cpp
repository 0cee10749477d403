/*
 * Builds each primitive mesh and checks its counts, bounds, winding and normals, then tests the
 * Mesh class on recalculated normals and refused index lists. The shapes come from a table of
 * builder functions with their expected figures. No engine is needed, as the meshes are plain
 * data.
 */
#include "CaseNames.h"
#include "RenderFixture.h"
#include "platform/render/MeshPrimitives.h"

namespace farm::test {
namespace {

// One shape and its expected figures. The builder is a plain function pointer, so the lambdas in
// the table cannot capture anything.
struct PrimitiveCase {
    const char* label;
    std::shared_ptr<Mesh> (*make)();
    int vertices;
    int triangles;
    Vector3 size;  // of the bounds
};

class Primitive : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(Primitive, CountsBoundsAndOutwardFaces) {
    const PrimitiveCase& c = GetParam();
    std::shared_ptr<Mesh> mesh = c.make();
    EXPECT_EQ(mesh->vertexCount(), c.vertices);
    EXPECT_EQ(static_cast<int>(mesh->triangles().size()), c.triangles * 3);
    EXPECT_TRUE(math::NearlyEqual(mesh->bounds().size(), c.size, 1e-4f)) << mesh->bounds().size().x;
    // The loops below index the normals by vertex number, so a shorter list must stop the test
    // here.
    ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());
    ASSERT_EQ(mesh->uv().size(), mesh->vertices().size());

    // Every face winds so that its geometric normal agrees with the normals the builder gave,
    // and flat shapes point their faces away from the centre.
    const auto& v = mesh->vertices();
    const auto& n = mesh->normals();
    const auto& t = mesh->triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        // The cross product is twice the triangle's area in length, so a length of 0 means that
        // corners coincide or lie on one line.
        const Vector3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << i / 3;
        EXPECT_GT(glm::dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]), 0.0f) << "triangle " << i / 3;
    }
    for (size_t i = 0; i < n.size(); ++i) EXPECT_NEAR(glm::length(n[i]), 1.0f, 1e-4f);
}

// A box needs 6 * 4 = 24 vertices because each face has its own normals. A sphere of 8 by 4 is a
// grid of 9 * 5 points with the seam doubled; the rows at the poles have one triangle per segment,
// giving 8 * 3 * 2 = 48. The plane of 5 by 3 cells has 6 * 4 corners.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Primitive,
    ::testing::Values(
        PrimitiveCase{"Box",
                      [] {
                          return primitives::Box({2, 1, 4});
                      },
                      24,
                      12,
                      {2, 1, 4}},
        PrimitiveCase{
            "Cylinder", [] { return primitives::Cylinder(0.5f, 2, 16); }, 16 * 4 + 6, 16 * 4, {1, 2, 1}},
        PrimitiveCase{"Sphere", [] { return primitives::Sphere(1, 8, 4); }, 9 * 5, 8 * 3 * 2, {2, 2, 2}},
        PrimitiveCase{"Plane", [] { return primitives::Plane(10, 6, 5, 3); }, 6 * 4, 5 * 3 * 2, {10, 0, 6}},
        PrimitiveCase{"Quad", [] { return primitives::Quad(2, 1); }, 4, 2, {2, 1, 0}}),
    [](const auto& p) { return std::string(p.param.label); });

TEST(MeshTest, RecalculatedNormalsAgreeWithTheBuildersOnSmoothShapes) {
    for (auto mesh : {primitives::Sphere(2, 16, 8), primitives::Plane(4, 4, 3, 3)}) {
        // A copy, because RecalculateNormals overwrites the mesh's own list.
        const std::vector<Vector3> built = mesh->normals();
        const uint64_t version = mesh->version();
        mesh->RecalculateNormals();
        EXPECT_GT(mesh->version(), version);
        // Seam and pole vertices differ a little; the rest match closely.
        int close = 0;
        // A dot product of 0.97 allows about 14 degrees between the two normals. More than 80
        // percent must be that close: of the plane's 16 vertices, at least 13.
        for (size_t i = 0; i < built.size(); ++i)
            if (glm::dot(built[i], mesh->normals()[i]) > 0.97f) ++close;
        EXPECT_GT(close, static_cast<int>(built.size() * 8 / 10)) << mesh->name;
        // Seam and pole vertices may differ, but none may point to the opposite side.
        for (size_t i = 0; i < built.size(); ++i)
            EXPECT_GT(glm::dot(built[i], mesh->normals()[i]), 0.0f) << mesh->name;
    }
}

TEST(MeshTest, BadTrianglesAreRefusedAndLogged) {
    // Keeps the expected errors off the console while LogCapture still records them. The setting
    // is global, so it is switched back at the end.
    Log::SetConsoleEnabled(false);
    LogCapture log;
    Mesh mesh("Ground");
    const Vector3 vertices[] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    mesh.SetVertices(vertices);
    // Three vertices allow indices 0 to 2, so 3 is the first bad one. Neither refused list may
    // leave triangles behind.
    const uint32_t outOfRange[] = {0, 1, 3};
    const uint32_t notTriples[] = {0, 1};
    EXPECT_FALSE(mesh.SetTriangles(outOfRange));
    EXPECT_FALSE(mesh.SetTriangles(notTriples));
    EXPECT_TRUE(mesh.triangles().empty());
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Mesh 'Ground': triangle index 3 is out of range (3 vertices)"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Mesh 'Ground': 2 triangle indices is not a multiple of 3"));
    Log::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace farm::test
