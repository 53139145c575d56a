#pragma once

#include "services/AnalyticsValue.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace plyfold {

// One analytics stand-in's record of what it was sent: JSON lines (one object per event, each
// with the UTC "time" it was sent) appended to a file of the data folder's "analytics" folder.
// The main thread only queues the event; a worker thread of the file's own formats and writes
// the lines, a few times a second. A file that would grow past its cap is renamed to the same
// name with ".1" (replacing the one kept before), and a new file is started, so each stand-in
// keeps at most twice its cap.
class AnalyticsEventFile {
public:
    // Writes the members of one line's object, after "time" (the worker thread runs it).
    using Members = std::function<void(std::string& json)>;

    static constexpr uintmax_t DefaultCapBytes = 1 << 20;
    // Queued lines past this many are dropped (a stalled disk must not eat the memory), and
    // counted in a warning.
    static constexpr size_t MaxQueued = 10000;

    explicit AnalyticsEventFile(std::filesystem::path path, uintmax_t capBytes = DefaultCapBytes);
    ~AnalyticsEventFile();
    AnalyticsEventFile(const AnalyticsEventFile&) = delete;
    AnalyticsEventFile& operator=(const AnalyticsEventFile&) = delete;

    // Main thread: queues one line.
    void Append(Members members);
    // Waits until every line queued so far is written.
    void Flush();
    // Writes what is queued, then deletes the file and its older copy.
    void Delete();

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path rotatedPath() const;

    // JSON pieces for Members: a quoted, escaped string; `,"key":`; an object of texts; a value.
    static void AppendString(std::string& json, std::string_view text);
    static void AppendKey(std::string& json, std::string_view key);
    static void AppendTextObject(std::string& json, const AnalyticsTextParameters& parameters);
    static void AppendValue(std::string& json, const AnalyticsValue& value);

private:
    struct Entry {
        int64_t utcTicks;
        Members members;
    };
    void Run();
    void Write(std::deque<Entry>& batch);

    std::filesystem::path path_;
    uintmax_t capBytes_;
    uintmax_t size_ = 0;
    std::atomic<bool> sizeKnown_{false};

    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::deque<Entry> queue_;
    uint64_t queued_ = 0;
    uint64_t done_ = 0;
    size_t dropped_ = 0;
    // Threads waiting in Flush: the worker writes at once while there are any.
    int flushers_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace plyfold
