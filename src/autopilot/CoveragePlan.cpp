#include "autopilot/CoveragePlan.h"

#include <algorithm>

#include "autopilot/PathShapes.h"

namespace farm::autopilot {
namespace {

struct Layout {
    Vector2 along;       // the first pass's direction
    Vector2 across;      // towards the next passes
    Vector2 firstStart;  // where the first pass enters the field, run-out included
    float passLength;
    float spacing;
    int passes;
};

Layout LayOut(const CoverageArea& area, const CoverageSettings& s, Vector2 from) {
    const Vector2 axis = Normalized(area.axis);
    const Vector2 side = RightOf(axis);
    Layout best{};
    float bestDistance = 1e30f;
    const float usable = std::max(0.0f, area.width - s.workWidth);
    const float step = std::max(0.5f, s.workWidth - s.overlap);
    const int passes = usable <= 0 ? 1 : 1 + int(std::ceil(usable / step - 1e-4f));
    for (float alongSign : {1.0f, -1.0f})
        for (float acrossSign : {1.0f, -1.0f}) {
            Layout l;
            l.along = axis * alongSign;
            l.across = side * acrossSign;
            l.passLength = area.length + 2 * s.runOut;
            l.passes = passes;
            l.spacing = passes > 1 ? usable / float(passes - 1) : 0;
            const float firstOffset = passes > 1 ? -usable * 0.5f : 0.0f;
            l.firstStart = area.center - l.along * (l.passLength * 0.5f) + l.across * firstOffset;
            const float d = glm::distance(from, l.firstStart - l.along * s.leadIn);
            if (d < bestDistance - 1e-3f) {
                bestDistance = d;
                best = l;
            }
        }
    return best;
}

// The turn from the end of one pass (at `end`, heading `forward`) onto the next, `gap` metres
// towards `side`, heading back.
void AddTurn(DrivePath& path, Vector2 end, Vector2 forward, Vector2 side, float gap, float radius) {
    // Frame: x along `forward`, y towards `side`, origin at the pass end.
    auto world = [&](Vector2 local) { return end + forward * local.x + side * local.y; };
    const float r = radius;
    if (gap >= 2 * r) {
        // Quarter turn, across, quarter turn.
        AddArc(path, world({0, r}), r, -kPi / 2, 0, forward, side);
        path.AddLine(world({r, gap - r}));
        AddArc(path, world({0, gap - r}), r, 0, kPi / 2, forward, side);
        return;
    }
    // Loop turn: away from the next pass first, round a circle beyond, and in onto it.
    const Vector2 c1{0, -r}, c3{0, gap + r};
    const float reach = std::sqrt(std::max(0.0f, 4 * r * r - (gap * 0.5f + r) * (gap * 0.5f + r)));
    const Vector2 c2{reach, gap * 0.5f};
    const float a1 = std::atan2(c2.y - c1.y, c2.x - c1.x);
    const float a2from = std::atan2(c1.y - c2.y, c1.x - c2.x);
    float a2to = std::atan2(c3.y - c2.y, c3.x - c2.x);
    if (a2to < a2from) a2to += 2 * kPi;
    const float a3 = std::atan2(c2.y - c3.y, c2.x - c3.x);
    // Circle 1 clockwise, circle 2 counter-clockwise, circle 3 clockwise.
    auto arc = [&](Vector2 c, float from, float to) { AddArc(path, world(c), r, from, to, forward, side); };
    arc(c1, kPi / 2, a1);
    arc(c2, a2from, a2to);
    arc(c3, a3, -kPi / 2);
}

}  // namespace

void CoverageEntry(const CoverageArea& area, const CoverageSettings& settings, Vector2 from, Vector2& start,
                   Vector2& heading) {
    const Layout l = LayOut(area, settings, from);
    start = l.firstStart - l.along * settings.leadIn;
    heading = l.along;
}

int PlanCoverage(const CoverageArea& area, const CoverageSettings& settings, Vector2 from, DrivePath& path) {
    const Layout l = LayOut(area, settings, from);
    const Vector2 entry = l.firstStart - l.along * settings.leadIn;
    if (path.empty())
        path.Add(entry);
    else
        path.AddLine(entry);
    path.AddLine(l.firstStart);
    for (int i = 0; i < l.passes; ++i) {
        const bool outward = i % 2 == 0;
        const Vector2 forward = outward ? l.along : -l.along;
        const Vector2 start = l.firstStart + l.across * (l.spacing * float(i)) +
                              (outward ? Vector2{0, 0} : l.along * l.passLength);
        const Vector2 end = start + forward * l.passLength;
        path.AddLine(start);
        path.AddLine(end, 2.0f);
        if (i + 1 < l.passes) AddTurn(path, end, forward, l.across, l.spacing, settings.turnRadius);
    }
    return l.passes;
}

}  // namespace farm::autopilot
