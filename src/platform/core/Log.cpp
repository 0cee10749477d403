/*
 * Sends log lines to stderr and to registered sinks, all through one process-wide LogState. Write
 * drops lines below the set level, then prints the line and calls the sinks in the order they were
 * added. LogCapture is a sink tied to an object's lifetime: it registers on construction and is
 * removed on destruction.
 */
#include "platform/core/Log.h"

#include "platform/core/ProcessState.h"

#include <algorithm>
#include <cstdio>

namespace farm {
namespace {

struct LogState {
    LogLevel level = LogLevel::Info;
    bool console = true;
    int nextToken = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
};

LogState& State() {
    // Built on the first call, so code running during static initialization can already log.
    static LogState state;
    return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    // Off ranks above Error, so setting it silences every line; a line written at Off itself is
    // dropped too.
    if (level < state.level || level == LogLevel::Off) return;
    LogEntry entry{level, std::string(message)};
    if (state.console) {
        std::fprintf(stderr, "[%s] %s\n", std::string(LevelName(level)).c_str(), entry.message.c_str());
    }
    // Index loop: a sink may add or remove sinks.
    for (size_t i = 0; i < state.sinks.size(); ++i) state.sinks[i].second(entry);
}

void Log::SetLevel(LogLevel level) {
    State().level = level;
}
LogLevel Log::Level() {
    return State().level;
}
void Log::SetConsoleEnabled(bool enabled) {
    State().console = enabled;
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    // Tokens count up and aren't handed out again, so removing one twice does nothing.
    int token = state.nextToken++;
    state.sinks.emplace_back(token, std::move(sink));
    return token;
}

void Log::RemoveSink(int token) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [token](const auto& s) { return s.first == token; });
}

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Off:
            return "off";
    }
    return "?";
}

// Compares against LevelName, so the two can't drift apart. The match is case-sensitive: "Info"
// fails and leaves level untouched.
bool Log::ParseLevel(std::string_view text, LogLevel& level) {
    for (LogLevel l : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Off}) {
        if (text == LevelName(l)) {
            level = l;
            return true;
        }
    }
    return false;
}

LogCapture::LogCapture() {
    // The sink holds this, which is why a capture can't be copied and must unregister before it
    // dies.
    _token = Log::AddSink([this](const LogEntry& e) { _entries.push_back(e); });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(_token);
}

// Matches the whole message, not a part of it: "saved" doesn't find "game saved".
bool LogCapture::Contains(std::string_view message) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const LogEntry& e) { return e.message == message; });
}

bool LogCapture::Contains(LogLevel level, std::string_view message) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const LogEntry& e) { return e.level == level && e.message == message; });
}

int LogCapture::Count(std::string_view message) const {
    return static_cast<int>(std::count_if(_entries.begin(), _entries.end(),
                                          [&](const LogEntry& e) { return e.message == message; }));
}

namespace {
// Level and console back to their defaults; sinks belong to their owners, who remove them.
[[maybe_unused]] const bool kLogResetRegistered = ProcessState::Register([] {
    State().level = LogLevel::Info;
    State().console = true;
});
}  // namespace

}  // namespace farm
