/*
 * Answers with the current input system's screen size, or 1280 x 720 when there is none.
 */
#include "platform/input/Screen.h"

#include "platform/input/InputSystem.h"

namespace farm {

int Screen::width() {
    InputSystem* in = InputSystem::Current();
    return in ? in->screenWidth() : 1280;
}

int Screen::height() {
    InputSystem* in = InputSystem::Current();
    return in ? in->screenHeight() : 720;
}

}  // namespace farm
