/*
 * Tests ground that sinks under a deformer and rises again once the deformer has moved off. The
 * fixture builds a three-vertex patch and one deformer, hands the deformer to a list kept by the
 * Deformable class, and steps one frame before a test begins. Tests then call Deform through Press
 * in fixed time steps and read the outcome from the mesh itself: vertex alpha runs from 1,
 * untouched, to 0, fully pressed, while height runs from 0 to -1.
 */
#include "ground/Deformable.h"

#include <gtest/gtest.h>

#include "AddComponent.h"
#include "ground/RegisterGround.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/RenderFixture.h"

namespace farm::test {
namespace {

// Three vertices on flat ground, normals up: at the origin, 3 m and 10 m along x; one deformer.
class DeformableGround : public RenderTest {
protected:
    // The mesh must be on the patch's MeshFilter before the first frame is stepped, and the
    // deformer list is set before that frame too, so the patch starts with everything in place.
    DeformableGround() {
        RegisterGroundComponents();
        SceneObject* patch = SceneObject::Create("Patch");
        auto mesh = std::make_shared<Mesh>();
        const Vector3 vertices[] = {{0, 0, 0}, {3, 0, 0}, {10, 0, 0}};
        const Vector3 up[] = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
        const uint32_t triangle[] = {0, 2, 1};
        mesh->SetVertices(vertices);
        mesh->SetNormals(up);
        mesh->SetTriangles(triangle);
        Add<MeshFilter>(patch).mesh = mesh;
        ground = &Add<Deformable>(patch);
        deformer = &Add<Deformer>(SceneObject::Create("Tyre"));
        Deformable::SetDeformers({Ref<Deformer>(deformer)});
        engine.StepFrames(1);  // the deformable's first frame
    }
    // The deformer list is static and outlives the fixture, so it is emptied here; otherwise the
    // next test would start with a reference to this test's deformer.
    ~DeformableGround() override { Deformable::SetDeformers({}); }

    // Advances the ground in steps of 0.05 s. The small margin keeps rounding in the summed t from
    // adding a step: 0.25 s gives the five steps from t = 0 to t = 0.20, and none at 0.25.
    void Press(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) ground->Deform(0.05f);
    }
    float Alpha(int i) const { return ground->mesh()->colors()[size_t(i)].a; }
    float Height(int i) const { return ground->mesh()->vertices()[size_t(i)].y; }

    Deformable* ground = nullptr;
    Deformer* deformer = nullptr;
};

// Each row gives the total time pressed, so only the difference from the row before is applied. At
// two a second 0.25 s takes alpha from 1 to 0.5 and height to -0.5; 0.5 s reaches the limit of 0
// and -1, and the row at 1 s shows that it goes no further.
TEST_F(DeformableGround, UnderAStandingDeformerTheGroundSinksAtTwoASecondToAFullPress) {
    struct At {
        float seconds, alpha, height;
    };
    float pressed = 0;
    for (const At& at : {At{0.25f, 0.5f, -0.5f}, At{0.5f, 0, -1}, At{1, 0, -1}}) {
        Press(at.seconds - pressed);
        pressed = at.seconds;
        EXPECT_NEAR(Alpha(0), at.alpha, 1e-4f) << at.seconds << " s";
        EXPECT_NEAR(Height(0), at.height, 1e-4f) << at.seconds << " s";
    }
    EXPECT_EQ(Alpha(2), 1) << "ten metres off, farther than the deformer reaches";
    EXPECT_EQ(Height(2), 0);
}

// Both rounds use the same patch, so the second starts from ground that has partly risen and must
// first be pressed flat again. With the deformer 2 m off for 0.1 s, alpha rises by (2 - 1) x 2 x
// 0.1 = 0.2 when restoring is on, and stays at exactly 0 when it is off.
TEST_F(DeformableGround, PressedGroundComesBackOnlyWhenItMayRestore) {
    for (const bool restore : {true, false}) {
        SCOPED_TRACE(restore ? "restoring" : "not restoring");
        ground->restore = restore;
        deformer->transform()->SetPosition(Vector3(0, 0, 0));
        Press(0.5f);
        ASSERT_EQ(Alpha(0), 0);
        deformer->transform()->SetPosition(Vector3(-2, 0, 0));  // two metres off: between 1 and 4
        Press(0.1f);
        if (restore) {
            EXPECT_NEAR(Alpha(0), 0.2f, 1e-4f) << "rises by (distance - 1) x 2 a second";
            EXPECT_GT(Height(0), -1);
        } else {
            EXPECT_EQ(Alpha(0), 0);
            EXPECT_EQ(Height(0), -1);
        }
    }
}

// Deform reports whether it changed anything, so it must return false here, even for a long step
// of 0.5 s.
TEST_F(DeformableGround, ADeformerOutOfReachChangesNothing) {
    deformer->transform()->SetPosition(Vector3(-5, 0, 0));  // 5, 8 and 15 m from the vertices
    EXPECT_FALSE(ground->Deform(0.5f));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Alpha(i), 1);
}

}  // namespace
}  // namespace farm::test
