/*
 * Keeps a line's points in one array and works out the world box around them. The index-based
 * accessors check their range against that array, so SetPositionCount must make room before
 * SetPosition can store a point.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace farm {

void LineRenderer::SetPositionCount(int count) {
    positions.resize(static_cast<size_t>(std::max(0, count)), Vector3(0));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vector3(0);
}

Aabb LineRenderer::bounds() const {
    if (positions.empty()) return PointBounds();
    const Matrix4 toWorld = useWorldSpace ? Matrix4(1.0f) : transform()->localToWorldMatrix();
    // Starting from a real point keeps the origin out of the box.
    Aabb box{Vector3(toWorld * Vector4(positions[0], 1)), Vector3(0)};
    for (const Vector3& p : positions) box.Encapsulate(Vector3(toWorld * Vector4(p, 1)));
    // Widths 0.2 and 0.6 pad every side by 0.3.
    box.extents += Vector3(std::max(startWidth, endWidth) * 0.5f);
    return box;
}

}  // namespace farm
