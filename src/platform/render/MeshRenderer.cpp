/*
 * Moves the mesh's stored local bounds into world space, so no vertices are visited here and the
 * result is as current as those bounds.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/render/MeshFilter.h"

namespace farm {

Aabb MeshRenderer::bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return PointBounds();
    return BoundsWith(*filter);
}

Aabb MeshRenderer::BoundsWith(const MeshFilter& filter) const {
    return filter.mesh->bounds().Transformed(transform()->localToWorldMatrix());
}

}  // namespace farm
