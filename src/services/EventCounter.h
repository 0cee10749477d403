#pragma once
// Counts the player's rewarding moments (a refill, a repair, a delivery, a purchase); the rating
// window asks at 1 and at every multiple of 3 and of 5, unless the player has rated or said never
// ("rateUse"). Callers raise it at every rewarding moment: service zones, a field 80 % harvested,
// the feed mixer loaded and emptied, the milking station full, feed bought.

#include <string_view>

#include "platform/core/Component.h"

namespace farm {

class EventCounter : public Component {
public:
    static constexpr std::string_view kTypeName = "EventCounter";
    static constexpr const char* kRatedPreference = "rateUse";
    static inline EventCounter* instance = nullptr;

    static void Describe(Fields<EventCounter>&) {}

    int Counter() const { return _counter; }
    /// Stores the value, then asks for a rating at the counts that do.
    void SetCounter(int value);
    static bool AsksForRating(int value);
    /// One more rewarding moment, when the scene has a counter.
    static void Raise() {
        if (instance) instance->SetCounter(instance->Counter() + 1);
    }

    void Awake() override {
        instance = this;
        _counter = 0;
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    int _counter = 0;
};

}  // namespace farm
