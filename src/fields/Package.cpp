/*
 * Stores a package's starting place in Start so that ResetState can restore it.
 */
#include "fields/Package.h"

#include "platform/core/SceneObject.h"

namespace farm {

void Package::Start() {
    _defaultPosition = transform()->position();
    _defaultParent = transform()->parent();
}

void Package::ResetState() {
    transform()->SetParent(_defaultParent.Get());
    // Written after the parent, so the stored position is the last word on where it ends up.
    transform()->SetPosition(_defaultPosition);
    sceneObject()->SetActive(false);
}

}  // namespace farm
