#pragma once
// The engine log: every component reports through it, and tests read it back.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace farm {

/// Debug: the game's fixed trace lines, hidden unless asked for (--log-level debug).
enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    /// Lines below this level are dropped before reaching any sink.
    static void SetLevel(LogLevel level);
    static LogLevel Level();

    /// The console sink writes to stderr; tests usually switch it off and capture instead.
    static void SetConsoleEnabled(bool enabled);

    /// Returns a token for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int token);

    static std::string_view LevelName(LogLevel level);
    /// Parses "debug", "info", "warning", "error", "off"; false for anything else.
    static bool ParseLevel(std::string_view text, LogLevel& level);
};

/// Collects every log line written while it lives (whatever the console setting).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return _entries; }
    bool Contains(std::string_view message) const;
    bool Contains(LogLevel level, std::string_view message) const;
    /// Number of lines exactly equal to message.
    int Count(std::string_view message) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<LogEntry> _entries;
    int _token;
};

}  // namespace farm
