#pragma once
// Drivable shapes appended to a path: arcs, polylines with their corners rounded to a turning
// radius, and the smooth S-curve of a reverse approach.

#include <optional>
#include <span>

#include "autopilot/DrivePath.h"

namespace farm::autopilot {

/// An arc around `center` from angle `from` to angle `to` (radians, counter-clockwise positive,
/// measured in the frame whose x axis is `xAxis` and y axis `yAxis`), a point every `spacing` m.
void AddArc(DrivePath& path, Vector2 center, float radius, float from, float to, Vector2 xAxis, Vector2 yAxis,
            float spacing = 0.5f);

/// The corners joined by straight legs, each inner corner rounded with an arc of `radius` (less
/// where the legs are too short for it). The first corner starts the path unless it has points.
/// With `clearance` set, each corner is first pushed outwards so that the arc passes that many
/// metres outside the corner as given instead of cutting inside it: corners round an obstacle
/// keep their distance from it.
void AddRoundedPolyline(DrivePath& path, std::span<const Vector2> corners, float radius,
                        std::optional<float> clearance = {});

/// A cubic curve from `from`, leaving along `fromDirection`, to `to`, arriving along `toDirection`.
void AddCurve(DrivePath& path, Vector2 from, Vector2 fromDirection, Vector2 to, Vector2 toDirection,
              float spacing = 0.25f);

}  // namespace farm::autopilot
