/*
 * Finds a slot's widgets by name and offers the slot to the session when it wakes, so other code
 * can reach both through it.
 */
#include "session/HudSlot.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "session/Session.h"

namespace farm {

// Looks at direct children only; of two with the same name the first wins.
SceneObject* HudSlot::Widget(std::string_view name) const {
    for (const auto& child : sceneObject()->children())
        if (child->name() == name) return child.get();
    return nullptr;
}

void HudSlot::Awake() {
    if (slot.empty()) {
        Log::Error("HudSlot on '" + sceneObject()->name() + "' has no slot name");
        return;
    }
    if (Session* session = Session::Current()) session->OfferHudSlot(*this);
}

}  // namespace farm
