#pragma once
// Resumes parked routines at their moments. Cost per frame follows what wakes, not what waits:
// timed waits sit in heaps ordered by wake time.

#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace farm {

class Component;

struct RoutineState {
    uint32_t slot = 0;
    uint32_t generation = 1;
    bool inUse = false;
    bool running = false;
    bool stopRequested = false;
    Component* owner = nullptr;
    std::string name;
    Routine::Handle root;
    std::coroutine_handle<> resumePoint;
    std::function<bool()> condition;
    class Scheduler* scheduler = nullptr;

    RoutineHandle Handle() const { return {slot, generation}; }
};

struct SchedulerClock {
    uint64_t frame = 0;
    double gameTime = 0;
    double realTime = 0;
};

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineHandle Start(Component* owner, Routine routine, std::string name);
    void Stop(RoutineHandle handle);
    bool IsRunning(RoutineHandle handle) const;
    const RoutineState* Find(RoutineHandle handle) const;

    /// The engine sets the clock at the start of each frame; waits are measured from it.
    void SetClock(const SchedulerClock& clock) { _clock = clock; }
    /// Frame, frame-count, game-time, real-time and condition waits now due.
    void ResumeFrame();
    void ResumeFixedStep();

    /// Called by a routine's wait; not for game code.
    void Park(RoutineState& state, std::coroutine_handle<> point, const WaitRequest& request);

    size_t RunningCount() const { return _running; }
    /// Destroys every routine (engine shutdown).
    void Clear();

private:
    struct Timed {
        double wake;
        uint64_t sequence;
        uint64_t minFrame;  // never in the frame it was parked in
        RoutineHandle handle;
        bool operator>(const Timed& o) const {
            return wake != o.wake ? wake > o.wake : sequence > o.sequence;
        }
    };
    using TimedHeap = std::priority_queue<Timed, std::vector<Timed>, std::greater<Timed>>;

    RoutineState* Live(RoutineHandle handle);
    void Resume(RoutineHandle handle);
    void Finish(RoutineState& state);
    void ResumeList(std::vector<RoutineHandle>& list, std::vector<RoutineHandle>& due);
    void ResumeDue(TimedHeap& heap, double now);
    void ResumeConditions();

    std::vector<std::unique_ptr<RoutineState>> _slots;
    std::vector<uint32_t> _free;
    size_t _running = 0;
    uint64_t _sequence = 0;
    SchedulerClock _clock;

    std::vector<RoutineHandle> _nextFrame;
    std::vector<RoutineHandle> _fixedStep;
    std::vector<RoutineHandle> _conditions;
    // Spare buffers the lists above swap with while resuming, so waiting allocates nothing.
    std::vector<RoutineHandle> _nextFrameDue;
    std::vector<RoutineHandle> _fixedStepDue;
    std::vector<RoutineHandle> _conditionsDue;
    std::vector<Timed> _notYet;
    TimedHeap _byFrame;
    TimedHeap _byGameTime;
    TimedHeap _byRealTime;
};

}  // namespace farm
