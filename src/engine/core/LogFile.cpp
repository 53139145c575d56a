/*
 * Appends timestamped log lines to a size-capped file and moves the full file aside. The
 * constructor only registers Append as a sink; the file is opened by the first line that passes
 * the level. Append then formats, rotates if needed, writes and flushes under one mutex.
 */
#include "engine/core/LogFile.h"

#include "engine/core/DateTime.h"

#include <system_error>

namespace engine {
namespace {

std::string Stamp() {
    const DateTime now = DateTime::UtcNow();
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03dZ", now.Year(), now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second(), now.Millisecond());
    return text;
}

}  // namespace

// A cap below 1024 is raised to 1024, which also keeps the maxBytes_ - 1 in Append from wrapping
// round at zero.
LogFile::LogFile(std::filesystem::path path, size_t maxBytes, LogLevel minimum)
    : path_(std::move(path)), maxBytes_(maxBytes < 1024 ? 1024 : maxBytes), minimum_(minimum) {
    sinkId_ = Log::AddSink([this](const LogEntry& entry) { Append(entry); });
}

LogFile::~LogFile() {
    Log::RemoveSink(sinkId_);
    std::lock_guard lock(mutex_);
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

std::filesystem::path LogFile::rotatedPath() const {
    std::filesystem::path rotated = path_;
    rotated += ".1";
    return rotated;
}

// Called with the mutex held. After a failure file_ stays null, so the next line tries again.
bool LogFile::Open() {
    if (file_) return true;
    file_ = std::fopen(path_.c_str(), "ab");
    if (!file_) return false;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path_, ec);
    // What earlier runs left in the file counts towards the cap.
    size_ = ec ? 0 : static_cast<size_t>(size);
    return true;
}

void LogFile::Append(const LogEntry& entry) {
    if (entry.level < minimum_) return;
    // Nothing here may log: the line would come straight back.
    std::lock_guard lock(mutex_);
    std::string text;
    if (!started_) text = Stamp() + " --- run started ---\n";
    text += Stamp() + " " + Log::LevelName(entry.level) + " " + entry.message + "\n";
    // A line longer than the cap (a huge stack text) keeps its start.
    if (text.size() > maxBytes_) text = text.substr(0, maxBytes_ - 1) + "\n";
    if (!Open()) return;
    // With a cap of 1024 and 1000 bytes in the file, a line of 24 still fits and one of 25 rotates
    // first. An empty file is not rotated.
    if (size_ > 0 && size_ + text.size() > maxBytes_) {
        std::fclose(file_);
        file_ = nullptr;
        std::error_code ec;
        std::filesystem::rename(path_, rotatedPath(), ec);
        // Should the move fail, the full file is started afresh rather than left to grow.
        file_ = std::fopen(path_.c_str(), ec ? "wb" : "ab");
        size_ = 0;
        if (!file_) return;
    }
    // The run counts as started only after a complete write, so a run header that failed is tried
    // again with the next line.
    if (std::fwrite(text.data(), 1, text.size(), file_) == text.size()) {
        size_ += text.size();
        started_ = true;
    }
    std::fflush(file_);
}

}  // namespace engine
