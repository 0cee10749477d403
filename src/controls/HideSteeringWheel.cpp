/*
 * Switches the image's whole scene object rather than the image alone; with no image set, Show
 * does nothing and shown() is false.
 */
#include "controls/HideSteeringWheel.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace farm {

void HideSteeringWheel::Show(bool shown) {
    if (Image* image = steeringWheelImage.Get()) image->sceneObject()->SetActive(shown);
}

bool HideSteeringWheel::shown() const {
    const Image* image = steeringWheelImage.Get();
    return image && image->sceneObject()->activeSelf();
}

}  // namespace farm
