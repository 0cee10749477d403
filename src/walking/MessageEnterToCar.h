#pragma once
// Who may get into which vehicle: the walker standing close enough to a vehicle to get in, and
// that vehicle's transform. The walking switch offers one while a vehicle is near (the hint and
// the Get in button follow it) and takes it up on E.

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace farm {

struct MessageEnterToCar {
    MessageEnterToCar(SceneObject* walker, Transform* car) : character(walker), carTransform(car) {}
    Ref<SceneObject> character;
    Ref<Transform> carTransform;
};

}  // namespace farm
