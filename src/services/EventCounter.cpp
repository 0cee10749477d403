/*
 * Stores each new count and decides whether it calls for the rating window.
 */
#include "services/EventCounter.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "services/RateUsDialog.h"

namespace farm {

bool EventCounter::AsksForRating(int value) {
    // True at 1, 3, 5, 6, 9, 10, 12, 15 and so on; the value > 0 test keeps out 0, which would
    // otherwise pass as a multiple.
    return value == 1 || (value > 0 && (value % 3 == 0 || value % 5 == 0));
}

void EventCounter::SetCounter(int value) {
    _counter = value;
    if (Preferences::GetInt(kRatedPreference, 0) != 0 || !AsksForRating(value)) return;
    if (value % 3 == 0) Log::Debug("EventCounter: " + std::to_string(value));
    RateUsDialog::Ask();
}

}  // namespace farm
