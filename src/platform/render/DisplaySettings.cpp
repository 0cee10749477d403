/*
 * Keeps the wanted display mode and raises its revision only on real changes, so repeated requests
 * go unnoticed.
 */
#include "platform/render/DisplaySettings.h"

#include "platform/core/Engine.h"

namespace farm {

DisplaySettings* DisplaySettings::Current() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Service<DisplaySettings>() : nullptr;
}

void DisplaySettings::Request(const DisplayMode& mode) {
    if (mode == _wanted) return;
    _wanted = mode;
    ++_revision;
}

}  // namespace farm
