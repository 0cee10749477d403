/*
 * Polls the controller's hour in LateUpdate and remembers it only once a label is there to write,
 * so a missing label is simply tried again next frame.
 */
#include "world/WorldClockText.h"

#include <cstdio>

#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "world/DayNightController.h"

namespace farm {

void WorldClockText::LateUpdate() {
    const DayNightController* cycle = DayNightController::Current();
    Text* label = sceneObject()->GetComponent<Text>();
    if (!cycle || !label || cycle->worldTimeHour == _shownHour) return;
    _shownHour = cycle->worldTimeHour;
    char shown[8];
    // The remainder keeps the hour to two digits, so the text fits the buffer: 7 gives "07:00".
    std::snprintf(shown, sizeof shown, "%02d:00", _shownHour % 100);
    label->text = shown;
}

}  // namespace farm
