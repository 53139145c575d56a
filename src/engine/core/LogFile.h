#pragma once

#include "engine/core/Log.h"

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>

namespace engine {

// The run's warnings and errors, kept in a file where a desktop player or a bug report finds
// them: the console of a release build goes quiet once start-up has passed the terms page, and
// a failure after that (a save the full storage refused) would otherwise leave no trace.
//
// The file is capped: a line that would take it past `maxBytes` first moves it to the same name
// with ".1" appended (dropping the one there), so the two never hold more than twice the cap.
// Lines are flushed as they come, so a crash keeps what led to it. A file that cannot be opened
// or written costs the lines, never the game. Safe to use from any thread, like the log.
class LogFile {
public:
    static constexpr const char* DefaultName = "plyfold.log";
    static constexpr size_t DefaultMaxBytes = 512 * 1024;

    // Receives every line at or above `minimum` from now until it is destroyed.
    explicit LogFile(std::filesystem::path path, size_t maxBytes = DefaultMaxBytes,
                     LogLevel minimum = LogLevel::Warning);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Where the file goes when it is full.
    std::filesystem::path rotatedPath() const;

private:
    void Append(const LogEntry& entry);
    bool Open();

    const std::filesystem::path path_;
    const size_t maxBytes_;
    const LogLevel minimum_;
    std::mutex mutex_;
    std::FILE* file_ = nullptr;
    size_t size_ = 0;
    bool started_ = false;  // the run's first line has been written
    int sinkId_ = 0;
};

}  // namespace engine
