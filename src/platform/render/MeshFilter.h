#pragma once
// The mesh an object shows (and the navigation mesh builder reads): a primitive or explicit
// arrays in scene data, or set by code.

#include <memory>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderFields.h"

namespace farm {

class MeshFilter final : public Component {
public:
    static constexpr std::string_view kTypeName = "MeshFilter";

    /// Shared with copies of the object; edit a Clone() when only this object should change.
    std::shared_ptr<Mesh> mesh;
    /// A plainer mesh the camera draws instead from `farFrom` metres on (a field's cells by the
    /// thousand: their triangles cost a software renderer more than their pixels). Shadows and
    /// bounds keep `mesh`.
    std::shared_ptr<Mesh> farMesh;
    float farFrom = 0;

    static void Describe(Fields<MeshFilter>& f) {
        f("mesh", &MeshFilter::mesh)("farMesh", &MeshFilter::farMesh)("farFrom", &MeshFilter::farFrom);
    }
};

}  // namespace farm
