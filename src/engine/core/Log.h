#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Exception = 4 };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// The game's log. Lines carry the bracketed tag of the component that writes them
// ("[CloudSave] Sync complete."); the tag is part of the message text. Every line goes to the
// registered sinks; by default that is standard error. Safe to call from any thread.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Sinks receive every line at or above the minimum level.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // The engine's own output to standard error (switched off in builds that are not debug builds
    // once start-up has passed the terms page, and in tests that want quiet runs).
    static void SetConsoleEnabled(bool enabled);
    static bool ConsoleEnabled();
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();

    static const char* LevelName(LogLevel level);
};

// Collects every line logged while it lives; tests read what was logged through it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Messages(LogLevel atLeast = LogLevel::Debug) const;
    // True when some line contains the text (at or above the level).
    bool Contains(std::string_view text, LogLevel atLeast = LogLevel::Debug) const;
    size_t Count(std::string_view text, LogLevel atLeast = LogLevel::Debug) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    int sinkId_;
};

}  // namespace engine
