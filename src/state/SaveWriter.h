#pragma once
// Writes finished save files on a thread of its own, so a save point never holds the frame while
// the disk flushes. Each write keeps the file it replaces as PATH.bak and replaces PATH
// atomically, as a save on the game thread would. Results wait for the game thread to collect.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace farm {

class SaveWriter {
public:
    struct Result {
        std::string path;
        bool written = false;
        std::string error;        // why PATH was not written
        std::string backupError;  // why PATH.bak was not written (PATH may still be)
    };

    /// The one writer of the process; it finishes its writes before the process ends.
    static SaveWriter& Instance();
    ~SaveWriter();

    /// Queues `bytes` for `path`, after the writes already queued.
    void Submit(std::string path, std::vector<std::uint8_t> bytes);
    /// Returns once every queued write has ended.
    void Flush();
    /// Whether results wait to be taken; cheap enough for every frame.
    bool HasResults() const { return _hasResults.load(std::memory_order_acquire); }
    std::vector<Result> TakeResults();

private:
    struct Job {
        std::string path;
        std::vector<std::uint8_t> bytes;
    };
    SaveWriter() = default;
    void Run();
    static Result Write(const Job& job);

    std::mutex _mutex;
    std::condition_variable _idle;
    std::deque<Job> _queue;
    bool _running = false;  // a worker thread is draining the queue
    std::vector<Result> _results;
    std::atomic<bool> _hasResults{false};
};

}  // namespace farm
