#pragma once
// A path for the vehicle's rear axle to follow, one direction of travel throughout: a polyline on
// the ground with, per point, the distance along it, its curvature and the speed the vehicle may
// have there (planned once, when the path is finished). The storage is kept between plans, so
// following and re-planning do not allocate once it has grown to the size of the work.

#include <cstddef>
#include <vector>

#include "autopilot/Ground.h"

namespace farm::autopilot {

struct PathPoint {
    Vector2 position{0, 0};
    float distance = 0;    // metres from the first point
    float curvature = 0;   // 1/m, unsigned
    float speedLimit = 0;  // m/s
};

/// What a path's speeds are planned from.
struct SpeedProfile {
    float cruise = 6.0f;        // m/s on straights
    float lateralAccel = 1.2f;  // m/s² allowed in bends
    float brakeDecel = 1.5f;    // m/s² planned when slowing down
    float endSpeed = 0.0f;      // m/s at the last point
    float minSpeed = 0.8f;      // m/s the tightest bend still gets
};

class DrivePath {
public:
    DrivePath() { _points.reserve(1024); }

    /// Starts a new path; `reverse` paths are driven backwards.
    void Clear(bool reverse = false);
    /// Appends a point; one within a centimetre of the last is dropped.
    void Add(Vector2 p);
    /// Points every `spacing` metres from the last point to `to` (the end included).
    void AddLine(Vector2 to, float spacing = 1.0f);
    /// Distances, curvatures and speeds; call once all points are in.
    void Finish(const SpeedProfile& profile);

    bool reverse() const { return _reverse; }
    bool empty() const { return _points.empty(); }
    size_t size() const { return _points.size(); }
    const PathPoint& operator[](size_t i) const { return _points[i]; }
    const PathPoint& back() const { return _points.back(); }
    float length() const { return _points.empty() ? 0 : _points.back().distance; }

    /// The distance along the path of the point nearest `p`, searching the segments from `hint`
    /// (updated) up to `window` metres on; a point past the end projects beyond the length.
    float Project(Vector2 p, size_t& hint, float window = 12.0f) const;
    /// The point at `distance` along the path; past the end it goes on along the last segment.
    Vector2 PointAt(float distance, size_t hint) const;
    /// The planned speed at `distance`.
    float SpeedAt(float distance, size_t hint) const;

private:
    size_t SegmentAt(float distance, size_t hint) const;

    std::vector<PathPoint> _points;
    bool _reverse = false;
};

}  // namespace farm::autopilot
