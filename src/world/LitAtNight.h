#pragma once
// A street lamp or a lit window: its lights and its glowing parts come on when the day-night
// cycle reaches dusk and go off at dawn.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "world/DayPhase.h"

namespace farm {

class LitAtNight : public Component {
public:
    static constexpr std::string_view kTypeName = "LitAtNight";
    /// Shown only while lit (a bulb, a window pane drawn unlit); the lights among the object's
    /// children are switched with them.
    std::vector<Ref<SceneObject>> glows;
    static void Describe(Fields<LitAtNight>& f) { f("glows", &LitAtNight::glows); }

    /// Lamps burn from dusk until dawn.
    static bool IsDark(DayPhase phase) { return phase == DayPhase::Dusk || phase == DayPhase::Night; }

    void Start() override;
    bool lit() const { return _lit; }

private:
    void Follow();
    void Show(bool lit);

    bool _lit = false;
};

}  // namespace farm
