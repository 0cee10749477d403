#pragma once
// A strip through points (the winch cable, ropes), widening from startWidth to endWidth.

#include <span>
#include <string_view>
#include <vector>

#include "platform/render/Renderer.h"

namespace farm {

class LineRenderer final : public Renderer {
public:
    static constexpr std::string_view kTypeName = "LineRenderer";
    LineRenderer() : Renderer(RendererKind::Line) {}

    /// World positions when useWorldSpace, else in the object's space.
    std::vector<Vector3> positions;
    float startWidth = 1;
    float endWidth = 1;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;
    bool loop = false;

    int positionCount() const { return static_cast<int>(positions.size()); }
    /// New points start at the origin; keeps the storage when shrinking.
    void SetPositionCount(int count);
    /// Out-of-range indices are ignored (read as the origin).
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::span<const Vector3> points) { positions.assign(points.begin(), points.end()); }
    /// Width at `t` in 0..1 along the line.
    float WidthAt(float t) const { return startWidth + (endWidth - startWidth) * t; }

    Aabb bounds() const override;

    static void Describe(Fields<LineRenderer>& f) {
        using L = LineRenderer;
        DescribeRenderer(f);
        f("positions", &L::positions)("startWidth", &L::startWidth)("endWidth", &L::endWidth);
        f("startColor", &L::startColor)("endColor", &L::endColor)("useWorldSpace", &L::useWorldSpace)(
            "loop", &L::loop);
    }
};

}  // namespace farm
