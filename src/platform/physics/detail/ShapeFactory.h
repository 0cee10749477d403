#pragma once
// Private: Bullet shapes from colliders' geometry, with the object's scale baked in.

#include <string>

#include "platform/physics/detail/WorldImpl.h"

namespace farm::detail {

/// A shape for `c` at world scale `scale`; `hull` asks for a convex hull instead of a triangle
/// mesh (shapes of moving bodies). An empty shape and a message in `error` when the data is bad;
/// an empty shape without a message when there is simply nothing to build (an empty mesh).
BuiltShape BuildShape(const Collider& c, const ShapeSpec& spec, const Vector3& scale, bool hull,
                      std::string& error);

}  // namespace farm::detail
