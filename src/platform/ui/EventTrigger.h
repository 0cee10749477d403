#pragma once
// Pointer events as lists of handlers, for objects that are no widget of their own (a hold-to-pull
// button, a touch area):
//   {"type": "EventTrigger", "triggers": [{"eventID": "PointerDown",
//        "callback": [{"target": "/Horn", "component": "HornButton", "method": "Down"}]}]}
// Code adds its own with AddListener; RemoveAllListeners on an entry's callback keeps the scene's.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"

namespace farm {

struct EventTriggerEntry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    UiEvent<const PointerEventData&> callback;
    static void Describe(Fields<EventTriggerEntry>& f) {
        f("eventID", &EventTriggerEntry::eventID)("callback", &EventTriggerEntry::callback);
    }
};

class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
public:
    static constexpr std::string_view kTypeName = "EventTrigger";

    /// Run in order; several entries may share an event.
    std::vector<EventTriggerEntry> triggers;

    static void Describe(Fields<EventTrigger>& f) { f("triggers", &EventTrigger::triggers); }

    /// Appends an entry for `id` with one handler of code's; `owner` bounds the handler's life.
    void AddListener(EventTriggerType id, std::function<void(const PointerEventData&)> handler,
                     const Object* owner = nullptr);

    void OnPointerEnter(const PointerEventData& d) override { Fire(EventTriggerType::PointerEnter, d); }
    void OnPointerExit(const PointerEventData& d) override { Fire(EventTriggerType::PointerExit, d); }
    void OnPointerDown(const PointerEventData& d) override { Fire(EventTriggerType::PointerDown, d); }
    void OnPointerUp(const PointerEventData& d) override { Fire(EventTriggerType::PointerUp, d); }
    void OnPointerClick(const PointerEventData& d) override { Fire(EventTriggerType::PointerClick, d); }
    void OnBeginDrag(const PointerEventData& d) override { Fire(EventTriggerType::BeginDrag, d); }
    void OnDrag(const PointerEventData& d) override { Fire(EventTriggerType::Drag, d); }
    void OnEndDrag(const PointerEventData& d) override { Fire(EventTriggerType::EndDrag, d); }

private:
    void Fire(EventTriggerType id, const PointerEventData& data);
};

}  // namespace farm
