#pragma once
// Timed routines: C++20 coroutines owned by a component and resumed by the engine's scheduler.
//
//   Routine PopupInfo::cr_Show() {
//       co_await Wait::Seconds(show_time);      // game time: frozen while the scale is 0
//       while (t > 0) { ...; co_await Wait::NextFrame(); }
//   }
//   StartRoutine(cr_Show(), "cr_Show");
//
// A routine may `co_await` another Routine; the inner one runs in place and the outer one goes
// on when it ends. Stopping a routine (or deactivating its object) destroys its frames.

#include <coroutine>
#include <cstdint>
#include <functional>

namespace farm {

struct RoutineState;

/// Names one started routine; stale once it has ended or been stopped.
struct RoutineHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;
    bool operator==(const RoutineHandle&) const = default;
    explicit operator bool() const { return slot != 0; }
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(_handle); }
    /// Hands the frame over to the scheduler.
    Handle Release();

    // Awaiting a routine runs it inside the caller.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept;
    void await_resume() const noexcept {}

private:
    Handle _handle;
};

/// What a routine waits for before it is resumed.
struct WaitRequest {
    enum class Kind { NextFrame, Frames, GameSeconds, RealSeconds, FixedStep, Until };
    Kind kind = Kind::NextFrame;
    double amount = 0;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

namespace Wait {
inline WaitRequest NextFrame() {
    return {WaitRequest::Kind::NextFrame, 0, {}};
}
/// n frames; n below 1 counts as 1.
inline WaitRequest Frames(int n) {
    return {WaitRequest::Kind::Frames, double(n < 1 ? 1 : n), {}};
}
/// Seconds of game time; stands still while the game-time scale is 0. At least one frame.
inline WaitRequest Seconds(double s) {
    return {WaitRequest::Kind::GameSeconds, s, {}};
}
/// Seconds of unscaled real time. At least one frame.
inline WaitRequest RealSeconds(double s) {
    return {WaitRequest::Kind::RealSeconds, s, {}};
}
/// Resumes right after the next physics step.
inline WaitRequest NextFixedStep() {
    return {WaitRequest::Kind::FixedStep, 0, {}};
}
/// Checked once a frame, from the next frame on.
inline WaitRequest Until(std::function<bool()> condition) {
    return {WaitRequest::Kind::Until, 0, std::move(condition)};
}
}  // namespace Wait

}  // namespace farm
