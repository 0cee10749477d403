/*
 * Links coroutine frames so that control passes between nested routines directly: awaiting a
 * routine stores the caller as its continuation, and the end of the inner one resumes that caller.
 */
#include "platform/core/Routine.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"

namespace farm {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    std::coroutine_handle<> next = h.promise().continuation;
    return next ? next : std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        // Rethrown only to read its text. The exception stops here, so a routine awaiting this one
        // goes on as if it had ended normally.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("Routine '" + (state ? state->name : std::string()) + "' ended by an exception: " + what);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = other._handle;
        other._handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

Routine::Handle Routine::Release() {
    Handle h = _handle;
    _handle = {};
    return h;
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
    // Sharing the caller's state lets a wait inside the inner routine park under the same started
    // routine.
    _handle.promise().state = caller.promise().state;
    _handle.promise().continuation = caller;
    return _handle;
}

void WaitRequest::await_suspend(Routine::Handle handle) {
    RoutineState* state = handle.promise().state;
    if (!state) {
        Log::Error("A routine waited without being started by a component; it will never resume");
        return;
    }
    state->scheduler->Park(*state, handle, *this);
}

}  // namespace farm
