#pragma once
// Simple shapes for scenes without models: vehicles, buildings and bales read as boxes and
// cylinders. All are centred on the origin, with normals, UVs and bounds filled in.

#include <memory>

#include "platform/render/Mesh.h"

namespace farm::primitives {

inline constexpr int kMaxSegments = 256;

/// 24 vertices (hard edges), 12 triangles.
std::shared_ptr<Mesh> Box(const Vector3& size);
/// Upright along Y: a side of `segments` quads and two capped discs.
std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments);
/// Latitude-longitude sphere; `rings` bands from pole to pole.
std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings);
/// Flat ground facing up (+Y), divided into cells.
std::shared_ptr<Mesh> Plane(float width, float depth, int cellsX, int cellsZ);
/// A single quad facing -Z, the way a camera looking along +Z sees it.
std::shared_ptr<Mesh> Quad(float width, float height);

}  // namespace farm::primitives
