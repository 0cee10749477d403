#pragma once
// An on-screen pedal or arrow: while a finger holds it, it writes `value` into a virtual input
// axis ("Vertical" for the pedals, "Horizontal" for the arrows), as holding a key would; let go,
// hidden or disabled, it writes 0.

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"

namespace farm {

class HoldAxisButton final : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static constexpr std::string_view kTypeName = "HoldAxisButton";
    std::string axis = "Vertical";
    float value = 1;
    static void Describe(Fields<HoldAxisButton>& f) {
        f("axis", &HoldAxisButton::axis)("value", &HoldAxisButton::value);
    }
    bool held() const { return _pointers > 0; }

    void OnDisable() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

private:
    int _pointers = 0;
};

}  // namespace farm
