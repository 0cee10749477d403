#pragma once
// Counts the player's rewarding moments (a refill, a repair, a delivery, a purchase); the rating
// prompt asks at fixed counts unless the player has rated already ("rateUse").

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
    void SetCounter(int value) { _counter = value; }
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
