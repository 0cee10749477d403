/*
 * Compares the transform with the one kept from the previous update, which is what Transformed()
 * answers from.
 */
#include "ground/Deformer.h"

#include "platform/core/Transform.h"

namespace farm {

void Deformer::Update() {
    const Transform* t = transform();
    const Vector3 position = t->position(), scale = t->lossyScale();
    const Quaternion rotation = t->rotation();
    // The distance is squared, so the limit of 1e-10 stands for 1e-5 units.
    const auto moved = [](const Vector3& a, const Vector3& b) { return glm::dot(a - b, a - b) >= 1e-10f; };
    _transformed = moved(position, _lastPosition) || glm::dot(rotation, _lastRotation) <= 0.999999f ||
                   moved(scale, _lastScale);
    _lastPosition = position;
    _lastRotation = rotation;
    _lastScale = scale;
}

}  // namespace farm
