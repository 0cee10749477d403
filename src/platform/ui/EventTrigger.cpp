/*
 * Keeps one list of entries for all events: AddListener appends to it, and each pointer event
 * walks it from the front and invokes the entries whose eventID matches.
 */
#include "platform/ui/EventTrigger.h"

namespace farm {

void EventTrigger::AddListener(EventTriggerType id, std::function<void(const PointerEventData&)> handler,
                               const Object* owner) {
    EventTriggerEntry entry;
    entry.eventID = id;
    entry.callback.AddListener(std::move(handler), owner);
    triggers.push_back(std::move(entry));
}

void EventTrigger::Fire(EventTriggerType id, const PointerEventData& data) {
    // By index: a handler may add entries.
    for (size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == id) triggers[i].callback.Invoke(data);
}

}  // namespace farm
