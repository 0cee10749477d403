#pragma once
// Soft ground that sinks where the player's vehicle presses it (its Deformers) and slowly comes
// back: each vertex keeps its press in its colour's alpha (1 untouched, 0 fully pressed) and
// lies off its rest place along its normal by what is pressed, darker the deeper. The mesh collider follows,
// so the wheels ride in the ruts. The buffers are the mesh's own size, made once: a deformed frame allocates
// nothing.

#include <memory>
#include <string_view>
#include <vector>

#include "ground/Deformer.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace farm {

class CarView;
class Mesh;
class MeshCollider;

class Deformable : public Component {
public:
    static constexpr std::string_view kTypeName = "Deformable";
    /// Pressed ground comes back when true.
    bool restore = true;
    /// The mesh collider follows the deformed mesh.
    bool updateCollider = true;
    bool useDynamicNormal = false;
    Vector3 dynamicNormal{0, 0, 0};
    /// -1 pushes vertices against their normals (into the ground); clamped to -1..1.
    float fixedNormalDir = -1;
    /// Depth of a full press along the normal, world units.
    float deformMagnifier = 1;
    /// Distance over which the press fades.
    float effectRange = 1;
    /// A vertex farther than this (less a deformer's spacing) from every deformer is left alone.
    float deformerMinDistance = 4;
    float fadeSpeed = 2;
    float viewDistance = 1;
    /// The vehicle deforms the ground while within this of the mesh's bounds.
    float reach = 10;
    /// Alpha a second that pressed ground out of every deformer's reach gets back (0: it stays
    /// pressed until a deformer passes again).
    float recoverySpeed = 0;
    static void Describe(Fields<Deformable>& f) {
        using D = Deformable;
        f("restore", &D::restore)("updateCollider", &D::updateCollider)("useDynamicNormal",
                                                                        &D::useDynamicNormal);
        f("dynamicNormal", &D::dynamicNormal)("fixedNormalDir", &D::fixedNormalDir)("deformMagnifier",
                                                                                    &D::deformMagnifier);
        f("effectRange", &D::effectRange)("deformerMinDistance", &D::deformerMinDistance)("fadeSpeed",
                                                                                          &D::fadeSpeed);
        f("viewDistance", &D::viewDistance)("reach", &D::reach)("recoverySpeed", &D::recoverySpeed);
    }

    /// The deformers every deformable answers to: the driven vehicle's, refilled when it changes.
    static void SetDeformers(std::vector<Ref<Deformer>> deformers);
    static const std::vector<Ref<Deformer>>& deformers();

    void Start() override;
    void Update() override;
    /// One frame of `dt` seconds against the deformers; true when a vertex changed.
    bool Deform(float dt);
    const Mesh* mesh() const { return _mesh.get(); }

private:
    void FollowTheDrivenVehicle();
    bool NearTheVehicle() const;
    Vector3 PushOf(size_t vertex, int nearest, float alpha, float orient) const;

    std::shared_ptr<Mesh> _mesh;
    Ref<MeshCollider> _collider;
    std::vector<Vector3> _restVertices, _restNormals, _vertices;
    std::vector<Color> _colors, _ownColors;
    std::vector<int> _triangles;
    // The pressing deformers of the frame: where they are in the mesh's space, their spacing.
    std::vector<Vector3> _localDeformers;
    std::vector<float> _deformerSpacing;
    bool _noNormals = false;
    bool _pressed = false;  // some vertex is below its rest
};

}  // namespace farm
