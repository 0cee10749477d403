#pragma once
// Private: yes-or-no overlap tests of a box, for trigger moments. Bullet answers a contact test
// between convex shapes with its penetration solver (some microseconds for each overlapping pair,
// tens for a box over the terrain's triangles); whether two shapes touch needs only the
// separating-axis test. Boxes are taken without Bullet's rounding of their corners.

class btBoxShape;
class btHeightfieldTerrainShape;
class btTransform;

namespace farm::detail {

/// True when the two boxes at their poses are closer than `tolerance`.
bool BoxesTouch(const btBoxShape& a, const btTransform& poseA, const btBoxShape& b, const btTransform& poseB,
                float tolerance);

/// True when the box at `boxPose` touches the field's surface at `fieldPose` (closer than
/// `tolerance`).
bool BoxTouchesHeightfield(const btBoxShape& box, const btTransform& boxPose,
                           const btHeightfieldTerrainShape& field, const btTransform& fieldPose,
                           float tolerance);

}  // namespace farm::detail
