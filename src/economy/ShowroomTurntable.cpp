/*
 * Spins its object by unscaled frame time; at 20 degrees per second a full turn takes 18 seconds.
 */
#include "economy/ShowroomTurntable.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace farm {

void ShowroomTurntable::Update() {
    transform()->Rotate(Vector3{0, degreesPerSecond * Time::unscaledDeltaTime(), 0});
}

}  // namespace farm
