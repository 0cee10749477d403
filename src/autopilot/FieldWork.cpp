/*
 * Measures what LevelPlayer hands to the pilot's Cover: a rectangle to work, taken from a field's
 * box or from loose points, and the width and reach of the tool. The functions keep no state and
 * work on the ground plane, where a Vector2's y is world z. Callers must test the bool results
 * before using `out`.
 */
#include "autopilot/FieldWork.h"

#include <algorithm>

#include "fields/Field.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/vehicle/VehicleController.h"

namespace farm::autopilot {

CoverageArea AreaOf(const Field& field) {
    const Transform* t = field.transform();
    const BoxCollider* box = field.boxCollider.Get();
    // The scale is made positive because a mirrored field would otherwise give a negative size and
    // upset the choice of the longer side.
    const Vector3 size = (box ? box->size : Vector3{10, 1, 10}) * glm::abs(t->lossyScale());
    const Vector3 center = t->TransformPoint(box ? box->center : Vector3{0, 0, 0});
    CoverageArea area;
    area.center = Flat(center);
    const bool alongX = size.x >= size.z;
    area.axis = HeadingOf(alongX ? t->right() : t->forward());
    area.length = alongX ? size.x : size.z;
    area.width = alongX ? size.z : size.x;
    return area;
}

bool AreaOver(const std::vector<Vector2>& points, float runOut, CoverageArea& out) {
    if (points.empty()) return false;
    Vector2 low = points.front(), high = points.front();
    for (const Vector2& p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    const Vector2 size = high - low;
    const bool alongX = size.x >= size.y;
    out.center = (low + high) * 0.5f;
    out.axis = alongX ? Vector2{1, 0} : Vector2{0, 1};
    out.length = (alongX ? size.x : size.y) + 2 * runOut;
    // One pile, or piles in a straight line, spread over no width; the floor of 1 m still leaves a
    // strip to drive.
    out.width = std::max(1.0f, alongX ? size.y : size.x);
    return true;
}

bool ToolOf(const VehicleController& vehicle, const VehicleState& seen, Tool& out) {
    const Transform* body = vehicle.transform();
    for (int i = 0; i < body->childCount(); ++i) {
        const Transform* child = body->GetChild(i);
        const SceneObject* o = child->sceneObject();
        if (!o->activeInHierarchy() || o->tag() != "Instrument") continue;
        // The box is measured even while disabled, as it is on a header whose reel LowerTheReel
        // has yet to lower.
        const BoxCollider* box = o->GetComponent<BoxCollider>();
        if (!box) continue;
        const Vector3 scale = glm::abs(child->lossyScale());
        out.width = box->size.x * scale.x;
        // With the child at z 2, a box centre of 0.5, a depth of 1 and scale 1, the front is 3; a
        // rear axle at -1.5 makes `ahead` 4.5.
        const float front = child->localPosition().z + (box->center.z + box->size.z * 0.5f) * scale.z;
        out.ahead = std::max(0.0f, front - seen.rearAxleZ);
        return out.width > 0;
    }
    return false;
}

}  // namespace farm::autopilot
