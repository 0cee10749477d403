#pragma once
// Private: whether a box touches a height field, for trigger moments. Bullet's own path runs a
// penetration solver per terrain triangle under the box (tens of microseconds for a trigger the
// size of a trailer's coupling zone); a yes or no needs only a separating-axis test per triangle.

class btBoxShape;
class btHeightfieldTerrainShape;
class btTransform;

namespace farm::detail {

/// True when the box at `boxPose` touches the field's surface at `fieldPose` (closer than
/// `tolerance`). The box is taken without Bullet's rounding of its corners.
bool BoxTouchesHeightfield(const btBoxShape& box, const btTransform& boxPose,
                           const btHeightfieldTerrainShape& field, const btTransform& fieldPose,
                           float tolerance);

}  // namespace farm::detail
