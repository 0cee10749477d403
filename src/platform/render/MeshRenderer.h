#pragma once
// Draws the mesh of the object's MeshFilter with its materials.

#include <string_view>

#include "platform/render/Renderer.h"

namespace farm {

class MeshFilter;

class MeshRenderer final : public Renderer {
public:
    static constexpr std::string_view kTypeName = "MeshRenderer";
    MeshRenderer() : Renderer(RendererKind::Mesh) {}

    /// The filter's mesh bounds in world space; the object's position when there is no mesh.
    Aabb bounds() const override;
    /// The same from a filter with a mesh the caller has found already.
    Aabb BoundsWith(const MeshFilter& filter) const;

    static void Describe(Fields<MeshRenderer>& f) { DescribeRenderer(f); }
};

}  // namespace farm
