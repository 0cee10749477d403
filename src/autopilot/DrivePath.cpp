/*
 * Builds a polyline point by point, then gives each point a distance, a bend and a speed limit,
 * and answers queries by distance along it. Finish must run after the last point and before any
 * query, because the queries search by the distances it fills in. Callers pass a segment index as
 * a hint, so a follower moving steadily along searches a few segments instead of the whole path.
 */
#include "autopilot/DrivePath.h"

#include <algorithm>
#include <cmath>

namespace farm::autopilot {
namespace {

// Curvature of the circle through three points (0 for a straight line).
float Curvature(Vector2 a, Vector2 b, Vector2 c) {
    // Uses 4 * area / (product of the sides). For (0,0), (1,1), (2,0) twice the area is 2 and the
    // product 4, giving 1, a circle of radius 1. Coinciding points give 0 instead of a division by
    // zero.
    const float ab = glm::distance(a, b), bc = glm::distance(b, c), ca = glm::distance(c, a);
    const float twiceArea = std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    const float denominator = ab * bc * ca;
    return denominator > 1e-9f ? 2.0f * twiceArea / denominator : 0.0f;
}

}  // namespace

void DrivePath::Clear(bool reverse) {
    _points.clear();
    _reverse = reverse;
}

void DrivePath::Add(Vector2 p) {
    // One NaN would spread through the running distances to every later point.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    if (!_points.empty() && glm::distance(_points.back().position, p) < 0.01f) return;
    _points.push_back({p});
}

void DrivePath::AddLine(Vector2 to, float spacing) {
    if (_points.empty()) {
        Add(to);
        return;
    }
    const Vector2 from = _points.back().position;
    // Bounded: a line across the whole map is still only so many points.
    const float steps =
        std::clamp(std::ceil(glm::distance(from, to) / std::max(spacing, 0.05f)), 1.0f, 10000.0f);
    // Steps are equal and never longer than the spacing, unless the bound cuts in: 2.5 m at 1 m
    // spacing gives three steps of about 0.83 m.
    for (int i = 1; i <= int(steps); ++i) Add(glm::mix(from, to, float(i) / steps));
}

// The passes depend on each other: distances first, then curvature measured over them, then limits
// for bends, and last the braking pass.
void DrivePath::Finish(const SpeedProfile& profile) {
    const size_t n = _points.size();
    for (size_t i = 1; i < n; ++i)
        _points[i].distance =
            _points[i - 1].distance + glm::distance(_points[i - 1].position, _points[i].position);
    for (size_t i = 0; i < n; ++i) {
        // The bend through the neighbours a metre or so away, so that close points don't exaggerate it.
        size_t a = i, c = i;
        while (a > 0 && _points[i].distance - _points[a].distance < 1.0f) --a;
        while (c + 1 < n && _points[c].distance - _points[i].distance < 1.0f) ++c;
        // The first and last points lack a neighbour on one side and count as straight.
        _points[i].curvature = (a == i || c == i)
                                   ? 0.0f
                                   : Curvature(_points[a].position, _points[i].position, _points[c].position);
    }
    for (PathPoint& p : _points) {
        // From v² * curvature = lateral acceleration: a 6 m radius at 1.2 m/s² allows sqrt(7.2),
        // about 2.7 m/s.
        const float bend =
            p.curvature > 1e-4f ? std::sqrt(profile.lateralAccel / p.curvature) : profile.cruise;
        p.speedLimit = std::clamp(bend, profile.minSpeed, profile.cruise);
    }
    // Without points, n - 1 below would wrap round to a huge index.
    if (n == 0) return;
    // Backwards: never faster than braking in time for what comes.
    _points[n - 1].speedLimit = std::min(_points[n - 1].speedLimit, profile.endSpeed);
    // With a stop at the end and 1.5 m/s² of braking, the limit is about 1.7 m/s one metre before
    // it and 2.4 at two. This pass may go below minSpeed, which is how the vehicle can come to
    // rest.
    for (size_t i = n - 1; i-- > 0;) {
        const float ds = _points[i + 1].distance - _points[i].distance;
        const float reachable =
            std::sqrt(_points[i + 1].speedLimit * _points[i + 1].speedLimit + 2.0f * profile.brakeDecel * ds);
        _points[i].speedLimit = std::min(_points[i].speedLimit, reachable);
    }
}

// Looks forward from the hint and no further than the window, so a neighbouring pass or a crossing
// loop further along can't capture the projection.
float DrivePath::Project(Vector2 p, size_t& hint, float window) const {
    const size_t n = _points.size();
    if (n == 0) return 0;
    if (n == 1) return 0;
    hint = std::min(hint, n - 2);
    const float limit = _points[hint].distance + window;
    float best = 1e30f, bestDistance = _points[hint].distance;
    size_t bestSegment = hint;
    for (size_t i = hint; i + 1 < n && _points[i].distance <= limit; ++i) {
        const Vector2 a = _points[i].position, b = _points[i + 1].position;
        const Vector2 ab = b - a;
        const float lengthSquared = glm::dot(ab, ab);
        float t = lengthSquared > 1e-12f ? glm::dot(p - a, ab) / lengthSquared : 0.0f;
        // The last segment reaches on past the end; the others stop at their ends.
        t = std::max(0.0f, i + 2 == n ? t : std::min(t, 1.0f));
        const float d = glm::distance(a + ab * t, p);
        // The small margin leaves near ties, as at a shared corner, with the earlier segment.
        if (d < best - 1e-4f) {
            best = d;
            bestSegment = i;
            bestDistance = _points[i].distance + t * std::sqrt(lengthSquared);
        }
    }
    hint = bestSegment;
    return bestDistance;
}

// Walks from the hint in either direction. The result stays at or below n - 2, so callers with two
// or more points can read i + 1; they handle shorter paths themselves.
size_t DrivePath::SegmentAt(float distance, size_t hint) const {
    const size_t n = _points.size();
    size_t i = std::min(hint, n >= 2 ? n - 2 : 0);
    while (i > 0 && _points[i].distance > distance) --i;
    while (i + 2 < n && _points[i + 1].distance < distance) ++i;
    return i;
}

Vector2 DrivePath::PointAt(float distance, size_t hint) const {
    if (_points.empty()) return {0, 0};
    if (_points.size() == 1) return _points[0].position;
    const size_t i = SegmentAt(distance, hint);
    const PathPoint& a = _points[i];
    const PathPoint& b = _points[i + 1];
    const float span = b.distance - a.distance;
    const float t = span > 1e-6f ? (distance - a.distance) / span : 0.0f;
    // Only the lower end is limited, so a distance before the start gives the first point. On a 10
    // m path with 1 m segments, distance 12 gives t = 3 on the last one, 2 m past the end.
    return a.position + (b.position - a.position) * std::max(t, 0.0f);
}

float DrivePath::SpeedAt(float distance, size_t hint) const {
    if (_points.empty()) return 0;
    // Unlike positions, speeds aren't extended past the end, where the last point's limit holds.
    if (distance >= length()) return _points.back().speedLimit;
    if (_points.size() == 1) return _points[0].speedLimit;
    const size_t i = SegmentAt(distance, hint);
    const PathPoint& a = _points[i];
    const PathPoint& b = _points[i + 1];
    const float span = b.distance - a.distance;
    const float t = span > 1e-6f ? std::clamp((distance - a.distance) / span, 0.0f, 1.0f) : 0.0f;
    return a.speedLimit + (b.speedLimit - a.speedLimit) * t;
}

}  // namespace farm::autopilot
