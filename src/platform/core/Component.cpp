/*
 * Connects a component to its object and to the current engine: names and tags come from the
 * object, enabling is passed on to the engine's call lists, and routines run in its scheduler.
 * Without an object or engine the calls fall back to null, empty text, false or an empty handle.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace farm {

Component::~Component() {
    // Normally already stopped by the engine; this covers objects freed outside a frame.
    if (!_routines.empty()) StopAllRoutines();
}

Transform* Component::transform() const {
    return _object ? _object->transform() : nullptr;
}

const std::string& Component::name() const {
    // The result is a reference, so the fallback has to outlive the call.
    static const std::string empty;
    return _object ? _object->name() : empty;
}

const std::string& Component::tag() const {
    static const std::string empty;
    return _object ? _object->tag() : empty;
}

bool Component::CompareTag(std::string_view t) const {
    return _object && _object->CompareTag(t);
}

bool Component::isActiveAndEnabled() const {
    return _enabled && _object && _object->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || _destroyed) return;
    _enabled = enabled;
    // On an inactive object only the flag changes and no moment is sent.
    if (!_object || !_object->activeInHierarchy()) return;
    Engine* engine = Engine::Current();
    if (!engine) return;
    if (enabled) {
        OnEnable();
        // OnEnable may have switched the component or its object off again, so both are checked
        // afresh.
        if (_enabled && _object->activeInHierarchy()) engine->OnComponentEnabled(*this);
    } else {
        // Leaves the frame lists first; subscriptions go last, so they are still held during
        // OnDisable. Nothing here stops routines.
        engine->OnComponentDisabled(*this);
        OnDisable();
        connections.Release();
    }
}

RoutineHandle Component::StartRoutine(Routine routine, std::string routineName) {
    Engine* engine = Engine::Current();
    // Only the object's state counts: a disabled component on an active object can still start
    // routines.
    if (!engine || !_object || !_object->activeInHierarchy()) {
        Log::Warning("Routine '" + routineName + "' couldn't be started because the object '" + name() +
                     "' is inactive");
        return {};
    }
    // Forget handles of routines that have ended, so the list stays short.
    std::erase_if(_routines, [&](RoutineHandle h) { return !engine->scheduler().IsRunning(h); });
    return engine->scheduler().Start(this, std::move(routine), std::move(routineName));
}

void Component::StopRoutine(std::string_view routineName) {
    Engine* engine = Engine::Current();
    if (!engine) return;
    // Walks a copy in case stopping changes _routines. Every routine of that name is stopped.
    for (RoutineHandle h : std::vector<RoutineHandle>(_routines)) {
        const RoutineState* state = engine->scheduler().Find(h);
        if (state && state->name == routineName) engine->scheduler().Stop(h);
    }
}

void Component::StopRoutine(RoutineHandle handle) {
    Engine* engine = Engine::Current();
    if (!engine) return;
    const RoutineState* state = engine->scheduler().Find(handle);
    // A handle to another component's routine is ignored.
    if (state && state->owner == this) engine->scheduler().Stop(handle);
}

void Component::StopAllRoutines() {
    Engine* engine = Engine::Current();
    std::vector<RoutineHandle> routines;
    // Emptied before the first stop, so a nested call finds nothing to stop twice.
    routines.swap(_routines);
    if (!engine) return;
    for (RoutineHandle h : routines) engine->scheduler().Stop(h);
}

bool Component::IsRoutineRunning(std::string_view routineName) const {
    Engine* engine = Engine::Current();
    if (!engine) return false;
    for (RoutineHandle h : _routines) {
        const RoutineState* state = engine->scheduler().Find(h);
        // A routine asked to stop counts as ended even while the scheduler still finds it.
        if (state && !state->stopRequested && state->name == routineName) return true;
    }
    return false;
}

namespace {
// Takes the action by value, so the coroutine keeps its own copy across the wait.
Routine DelayedCall(std::function<void()> action, float delay) {
    co_await Wait::Seconds(delay);
    action();
}
}  // namespace

// If StartRoutine refuses, the action is dropped uncalled.
RoutineHandle Component::Invoke(std::function<void()> action, float delay, std::string callName) {
    return StartRoutine(DelayedCall(std::move(action), delay), std::move(callName));
}

}  // namespace farm
