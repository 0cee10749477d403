#pragma once
// A place the HUD offers for the buttons and panels a feature brings: the feature's scene module
// hangs its widgets under the slot's object (scripts/scenes/farmscene/hud.py, put_in_slot), and
// its code finds them through the session by slot and name
// (`Session::Current()->HudWidget<Button>("RightColumn", "MapButton")`), so no one adds a field
// to the game controller for them. The slot's object decides when they show: a slot in the
// driving HUD hides with it when the level ends. A slot offers itself when it wakes: look its
// widgets up from Start on (or from an Awake of an object after the HUD in the scene).

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace farm {

class SceneObject;

class HudSlot : public Component {
public:
    static constexpr std::string_view kTypeName = "HudSlot";
    /// The name features use for the slot.
    std::string slot;
    static void Describe(Fields<HudSlot>& f) { f("slot", &HudSlot::slot); }

    /// The widget of that name hung in this slot (a child of its object), or nullptr.
    SceneObject* Widget(std::string_view name) const;

    void Awake() override;
};

}  // namespace farm
