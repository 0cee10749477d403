/*
 * Reads and adjusts the running engine's clock, narrowing its doubles to float for callers.
 */
#include "platform/core/Time.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace farm {
namespace {
Clock& C() {
    // Shared by all calls, so a time scale set without an engine stays for later reads.
    static Clock idle;  // read when no engine runs, e.g. in plain unit tests
    Engine* engine = Engine::Current();
    return engine ? engine->clock() : idle;
}
}  // namespace

float Time::deltaTime() {
    const Clock& c = C();
    // Picks the fixed step during physics, so the same game code works in both kinds of update;
    // time() switches likewise.
    return static_cast<float>(c.inFixedStep ? c.fixedDeltaTime : c.deltaTime);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(C().unscaledDeltaTime);
}
float Time::time() {
    const Clock& c = C();
    return static_cast<float>(c.inFixedStep ? c.fixedTime : c.time);
}
float Time::unscaledTime() {
    return static_cast<float>(C().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(C().unscaledTime);
}
float Time::fixedDeltaTime() {
    return static_cast<float>(C().fixedDeltaTime);
}
void Time::SetFixedDeltaTime(float seconds) {
    // Keeps the step above zero: passing 0 stores 0.0001.
    C().fixedDeltaTime = std::max(0.0001f, seconds);
}
float Time::timeScale() {
    return static_cast<float>(C().timeScale);
}
void Time::SetTimeScale(float scale) {
    C().timeScale = std::max(0.0f, scale);
}
uint64_t Time::frameCount() {
    return C().frameCount;
}

}  // namespace farm
