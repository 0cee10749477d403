/*
 * Runs coroutines in reusable slots and wakes them when their waits fall due. Start runs a routine
 * at once up to its first wait; Park then files its handle in a list or heap, and ResumeFrame or
 * ResumeFixedStep later passes it to Resume, which either sees it parked again or calls Finish. A
 * handle pairs a slot with a generation, so queued entries of an ended routine are simply skipped
 * when reached. SetClock must come before ResumeFrame, since due times are judged by the stored
 * clock.
 */
#include "platform/core/Scheduler.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace farm {

Scheduler::Scheduler() {
    _slots.push_back(nullptr);
}  // slot 0 is the null handle

Scheduler::~Scheduler() {
    Clear();
}

RoutineHandle Scheduler::Start(Component* owner, Routine routine, std::string name) {
    if (!routine.Valid()) return {};
    uint32_t slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = static_cast<uint32_t>(_slots.size());
        // Held by pointer, so references to a state stay valid when a running routine starts
        // another and the vector grows.
        _slots.push_back(std::make_unique<RoutineState>());
        _slots.back()->slot = slot;
    }
    RoutineState& state = *_slots[slot];
    state.inUse = true;
    state.running = false;
    state.stopRequested = false;
    state.owner = owner;
    state.name = std::move(name);
    state.scheduler = this;
    state.root = routine.Release();
    state.root.promise().state = &state;
    state.resumePoint = state.root;
    ++_running;
    RoutineHandle handle = state.Handle();
    // Known to its owner before it runs, so it can stop itself by name in its first step.
    if (owner) owner->_routines.push_back(handle);
    Resume(handle);
    // A routine that ended or was stopped in its first step yields the null handle.
    return IsRunning(handle) ? handle : RoutineHandle{};
}

RoutineState* Scheduler::Live(RoutineHandle handle) {
    if (handle.slot == 0 || handle.slot >= _slots.size()) return nullptr;
    RoutineState& state = *_slots[handle.slot];
    // Example: slot 3 at generation 1 finishes and is reused at generation 2; the old handle {3,
    // 1} no longer matches.
    return state.inUse && state.generation == handle.generation ? &state : nullptr;
}

const RoutineState* Scheduler::Find(RoutineHandle handle) const {
    return const_cast<Scheduler*>(this)->Live(handle);
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    const RoutineState* state = Find(handle);
    // A routine asked to stop already counts as ended, even while its frame is still executing.
    return state && !state->stopRequested;
}

void Scheduler::Stop(RoutineHandle handle) {
    RoutineState* state = Live(handle);
    if (!state) return;
    if (state->running) {
        state->stopRequested = true;  // its frame is executing: destroy it once it suspends
        return;
    }
    Finish(*state);
}

// All bookkeeping is done before the frame is destroyed: destructors of the routine's locals may
// call the scheduler, and must find this routine ended and its slot free.
void Scheduler::Finish(RoutineState& state) {
    Routine::Handle root = state.root;
    state.root = {};
    state.resumePoint = {};
    state.condition = {};
    state.owner = nullptr;
    state.inUse = false;
    ++state.generation;  // queued wake-ups for it are now stale
    _free.push_back(state.slot);
    --_running;
    if (root) root.destroy();  // destroys awaited inner routines with it
}

void Scheduler::Resume(RoutineHandle handle) {
    RoutineState* state = Live(handle);
    if (!state) return;
    std::coroutine_handle<> point = state->resumePoint;
    // Cleared so that an empty value after the call shows that the routine didn't park, which
    // means it is over.
    state->resumePoint = {};
    state->running = true;
    point.resume();
    state->running = false;
    if (state->stopRequested || state->root.done() || !state->resumePoint) Finish(*state);
}

void Scheduler::Park(RoutineState& state, std::coroutine_handle<> point, const WaitRequest& request) {
    // Leaves the resume point empty, so Resume finishes the routine as soon as control returns to
    // it.
    if (state.stopRequested) return;
    state.resumePoint = point;
    const RoutineHandle handle = state.Handle();
    const uint64_t sequence = ++_sequence;
    // A wait of 0 seconds parked in frame 10 is due at once by time, but this holds it until frame
    // 11.
    const uint64_t nextFrame = _clock.frame + 1;
    using Kind = WaitRequest::Kind;
    switch (request.kind) {
        case Kind::NextFrame:
            _nextFrame.push_back(handle);
            break;
        case Kind::Frames:
            // Parked in frame 10 with amount 3, it wakes in frame 13. Equal wake times resume in
            // parking order through the sequence number.
            _byFrame.push({double(_clock.frame) + request.amount, sequence, nextFrame, handle});
            break;
        case Kind::GameSeconds:
            _byGameTime.push({_clock.gameTime + request.amount, sequence, nextFrame, handle});
            break;
        case Kind::RealSeconds:
            _byRealTime.push({_clock.realTime + request.amount, sequence, nextFrame, handle});
            break;
        case Kind::FixedStep:
            _fixedStep.push_back(handle);
            break;
        case Kind::Until:
            state.condition = request.condition;
            _conditions.push_back(handle);
            break;
    }
}

void Scheduler::ResumeList(std::vector<RoutineHandle>& list, std::vector<RoutineHandle>& due) {
    // The two buffers trade places each round and keep their capacity: a routine that waits
    // every frame costs no allocation. Routines parked while resuming wait for the next round.
    due.swap(list);
    for (RoutineHandle h : due) Resume(h);
    due.clear();
}

void Scheduler::ResumeDue(TimedHeap& heap, double now) {
    _notYet.clear();
    while (!heap.empty() && heap.top().wake <= now) {
        // Copied and popped first, because the resumed routine may push onto this same heap.
        Timed t = heap.top();
        heap.pop();
        if (t.minFrame > _clock.frame) {
            // Set aside until the loop ends; pushed back now, it would return to the top and the
            // loop would never finish. It keeps its sequence, and so its place among equals.
            _notYet.push_back(t);
            continue;
        }
        Resume(t.handle);
    }
    for (const Timed& t : _notYet) heap.push(t);
    _notYet.clear();
}

void Scheduler::ResumeConditions() {
    _conditionsDue.swap(_conditions);  // both keep their capacity, as in ResumeList
    for (RoutineHandle h : _conditionsDue) {
        RoutineState* state = Live(h);
        if (!state) continue;
        // An empty condition counts as met.
        if (state->condition && !state->condition()) {
            _conditions.push_back(h);
            continue;
        }
        // Cleared before resuming, since the routine may park on a new condition that a later
        // reset would wipe out.
        state->condition = {};
        Resume(h);
    }
    _conditionsDue.clear();
}

void Scheduler::ResumeFrame() {
    ResumeList(_nextFrame, _nextFrameDue);
    ResumeDue(_byFrame, double(_clock.frame));
    ResumeDue(_byGameTime, _clock.gameTime);
    ResumeDue(_byRealTime, _clock.realTime);
    // Runs last, so a condition parked by a routine resumed above is first tested in this same
    // frame.
    ResumeConditions();
}

void Scheduler::ResumeFixedStep() {
    ResumeList(_fixedStep, _fixedStepDue);
}

void Scheduler::Clear() {
    // Slots stay in place with raised generations, so handles from before the call remain dead.
    // The null check skips slot 0.
    for (auto& state : _slots)
        if (state && state->inUse) Finish(*state);
    _nextFrame.clear();
    _fixedStep.clear();
    _conditions.clear();
    _byFrame = {};
    _byGameTime = {};
    _byRealTime = {};
}

}  // namespace farm
