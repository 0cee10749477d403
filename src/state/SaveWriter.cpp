#include "state/SaveWriter.h"

#include <string_view>
#include <thread>

#include "platform/core/AtomicFile.h"

namespace farm {

SaveWriter& SaveWriter::Instance() {
    static SaveWriter writer;
    return writer;
}

SaveWriter::~SaveWriter() {
    Flush();
}

void SaveWriter::Submit(std::string path, std::vector<std::uint8_t> bytes) {
    std::lock_guard lock(_mutex);
    // Every save is written, in order: each one's backup is the save before it.
    _queue.push_back({std::move(path), std::move(bytes)});
    if (_running) return;
    // One short-lived worker per burst of saves: no thread stands idle, and a process forked
    // while none runs starts its own.
    _running = true;
    std::thread([this] { Run(); }).detach();
}

void SaveWriter::Run() {
    std::unique_lock lock(_mutex);
    while (!_queue.empty()) {
        const Job job = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        Result result = Write(job);
        lock.lock();
        _results.push_back(std::move(result));
        _hasResults.store(true, std::memory_order_release);
    }
    _running = false;
    _idle.notify_all();
}

SaveWriter::Result SaveWriter::Write(const Job& job) {
    Result result;
    result.path = job.path;
    std::string previous;
    // The last good save stays beside the new one until the next save.
    if (files::Exists(job.path) && files::ReadAll(job.path, previous) &&
        !files::WriteAtomically(job.path + ".bak", previous, &result.backupError) &&
        result.backupError.empty())
        result.backupError = "unknown error";
    const std::string_view bytes(reinterpret_cast<const char*>(job.bytes.data()), job.bytes.size());
    result.written = files::WriteAtomically(job.path, bytes, &result.error);
    return result;
}

void SaveWriter::Flush() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return !_running && _queue.empty(); });
}

std::vector<SaveWriter::Result> SaveWriter::TakeResults() {
    std::lock_guard lock(_mutex);
    std::vector<Result> taken;
    taken.swap(_results);
    _hasResults.store(false, std::memory_order_release);
    return taken;
}

}  // namespace farm
