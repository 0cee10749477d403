#pragma once
// One piece of work on a thread of its own, so the game never waits for it: the game polls done()
// each frame and reads the result once. Dropping the job asks the work to stop (the flag it is
// given) and joins the thread; downloads check the flag while they run, so that is quick.

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

namespace farm {

template <class T>
class BackgroundJob {
public:
    using Work = std::function<T(const std::atomic<bool>& cancelled)>;

    explicit BackgroundJob(Work work) : _state(std::make_shared<State>()) {
        _thread = std::thread([state = _state, work = std::move(work)] {
            state->result = work(state->cancelled);
            state->done.store(true, std::memory_order_release);
        });
    }
    ~BackgroundJob() {
        _state->cancelled.store(true);
        if (_thread.joinable()) _thread.join();
    }
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    bool done() const { return _state->done.load(std::memory_order_acquire); }
    /// Only once done().
    T& result() { return _state->result; }

private:
    struct State {
        std::atomic<bool> cancelled{false};
        std::atomic<bool> done{false};
        T result{};
    };
    std::shared_ptr<State> _state;
    std::thread _thread;
};

}  // namespace farm
