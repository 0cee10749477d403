#include "world/PlayerCloseToTarget.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "world/PlayerTag.h"

namespace farm {

void PlayerCloseToTarget::Start() {
    _renderer = GetComponent<MeshRenderer>();
}

void PlayerCloseToTarget::OnDisable() {
    // A marker moved on to the next target starts shown; its exits may come after it went.
    _inside = 0;
    Show(true);
}

void PlayerCloseToTarget::OnTriggerEnter(Collider& other) {
    if (!IsTagged(other, kPlayerTag)) return;
    ++_inside;
    Show(false);
}

void PlayerCloseToTarget::OnTriggerExit(Collider& other) {
    if (!IsTagged(other, kPlayerTag) || _inside == 0) return;
    if (--_inside == 0) Show(true);
}

void PlayerCloseToTarget::Show(bool shown) {
    if (!_renderer) _renderer = GetComponent<MeshRenderer>();
    if (MeshRenderer* r = _renderer.Get()) r->SetEnabled(shown);
}

}  // namespace farm
