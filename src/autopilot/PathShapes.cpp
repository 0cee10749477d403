/*
 * Turns corner lists and pairs of poses into points appended to a DrivePath. The polyline routine
 * finds each corner's entry point, centre and sweep, and hands the arc to AddArc; the curve
 * routine samples a cubic on its own. They keep no state between calls and only append, so the
 * order of calls is the order of driving.
 */
#include "autopilot/PathShapes.h"

#include <algorithm>

namespace farm::autopilot {

void AddArc(DrivePath& path, Vector2 center, float radius, float from, float to, Vector2 xAxis, Vector2 yAxis,
            float spacing) {
    // Both ends are added, so a quarter turn of radius 6 at 0.5 m (9.42 m long) gives 19 steps and
    // 20 points.
    const int steps = std::max(2, int(std::ceil(std::abs(to - from) * radius / std::max(spacing, 0.05f))));
    for (int i = 0; i <= steps; ++i) {
        const float angle = from + (to - from) * float(i) / float(steps);
        path.Add(center + xAxis * (radius * std::cos(angle)) + yAxis * (radius * std::sin(angle)));
    }
}

void AddRoundedPolyline(DrivePath& path, std::span<const Vector2> corners, float radius,
                        std::optional<float> clearance) {
    if (corners.empty()) return;
    if (path.empty()) path.Add(corners[0]);
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        Vector2 corner = corners[i];
        if (clearance) {
            // b - a points into the bend, so subtracting it moves the corner outwards: a right
            // angle at radius 6 with clearance 1 moves 2.49 + 1 m. The upper limit on the turn
            // matters because 1 / cos grows without bound towards a half turn.
            const Vector2 a = Normalized(corners[i] - corners[i - 1]),
                          b = Normalized(corners[i + 1] - corners[i]);
            const float turn = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
            // The arc's middle lies radius x (1 / cos(turn / 2) - 1) inside the corner.
            if (turn > 0.02f && turn < 2.5f)
                corner -= Normalized(b - a) * (radius * (1.0f / std::cos(turn * 0.5f) - 1.0f) + *clearance);
        }
        const Vector2 in = corner - corners[i - 1], out = corners[i + 1] - corner;
        const float inLength = glm::length(in), outLength = glm::length(out);
        // A corner on top of a neighbour has no direction to divide out.
        if (inLength < 1e-3f || outLength < 1e-3f) continue;
        const Vector2 a = in / inLength, b = out / outLength;
        const float turn = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
        // Nearly straight on, or nearly straight back (no arc fits a hairpin: the driver loops).
        if (turn < 0.02f || turn > kPi - 0.2f) {
            path.AddLine(corner);
            continue;
        }
        // The arc touches both legs `cut` metres from the corner; half a leg at most.
        float r = radius;
        float cut = r * std::tan(turn * 0.5f);
        // Half a leg each keeps neighbouring arcs from overlapping. At a right angle with radius 6
        // and a shorter leg of 8, cut falls from 6 to 4, and so does r.
        const float room = 0.5f * std::min(inLength, outLength);
        if (cut > room) {
            cut = room;
            r = cut / std::tan(turn * 0.5f);
        }
        const Vector2 entry = corner - a * cut;
        path.AddLine(entry);
        const float side = (a.x * b.y - a.y * b.x) > 0 ? 1.0f : -1.0f;  // +1 turns left
        const Vector2 normal = Vector2{-a.y, a.x} * side;               // towards the arc's centre
        const Vector2 center = entry + normal * r;
        const Vector2 startRadial = (entry - center) / r;
        // Always the radial turned counter-clockwise, so a right turn needs the negative sweep.
        const Vector2 along = Vector2{-startRadial.y, startRadial.x};
        // Sweep `turn` radians from the entry, in the arc's own frame (radial, tangent).
        AddArc(path, center, r, 0.0f, side * turn, startRadial, along, 0.5f);
    }
    path.AddLine(corners.back());
}

void AddCurve(DrivePath& path, Vector2 from, Vector2 fromDirection, Vector2 to, Vector2 toDirection,
              float spacing) {
    // The handles grow with the gap: ends 10 m apart get 4 m each.
    const float reach = std::max(1.0f, glm::distance(from, to) / 2.5f);
    const Vector2 p1 = from + Normalized(fromDirection) * reach;
    const Vector2 p2 = to - Normalized(toDirection) * reach;
    // The 1.3 allows for the curve being longer than the straight gap; points are even in t, not
    // in distance.
    const int steps = std::max(4, int(std::ceil(glm::distance(from, to) * 1.3f / spacing)));
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / float(steps), u = 1 - t;
        path.Add(from * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + to * (t * t * t));
    }
}

}  // namespace farm::autopilot
