#pragma once
// The walking screen's look area: a drag on it (a finger, or the mouse) turns the walker's head.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEvents.h"
#include "walking/PlayerWalker.h"

namespace farm {

class LookArea final : public Component, public PointerDownHandler, public DragHandler {
public:
    static constexpr std::string_view kTypeName = "LookArea";
    Ref<PlayerWalker> walker;
    static void Describe(Fields<LookArea>& f) { f("walker", &LookArea::walker); }
    void OnPointerDown(const PointerEventData&) override {}
    void OnDrag(const PointerEventData& data) override {
        if (PlayerWalker* w = walker.Get()) w->Look(data.delta);
    }
};

}  // namespace farm
