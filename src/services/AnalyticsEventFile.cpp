/*
 * Moves events from callers to a JSON-lines file through a queue that one worker thread empties.
 * Append fills the queue, Run swaps it out whole and hands it to Write, and Write calls each
 * entry's Members to build the line. lock_ guards the queue, the counters and the stop flag, but
 * is released during formatting and disk work. Flush compares the running totals queued_ and done_
 * to know when its lines are through.
 */
#include "services/AnalyticsEventFile.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <fstream>

namespace plyfold {
namespace {

// How often the worker writes what was queued; the main thread never waits for it.
constexpr auto kWriteInterval = std::chrono::milliseconds(250);

}  // namespace

// Starts the thread in the initialiser list. worker_ is the last member declared, so the mutex,
// conditions and counters that Run uses exist before it begins; moving worker_ up in the class
// would break that.
AnalyticsEventFile::AnalyticsEventFile(std::filesystem::path path, uintmax_t capBytes)
    : path_(std::move(path)), capBytes_(capBytes), worker_([this] { Run(); }) {}

AnalyticsEventFile::~AnalyticsEventFile() {
    {
        std::lock_guard lock(lock_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

std::filesystem::path AnalyticsEventFile::rotatedPath() const {
    std::filesystem::path rotated = path_;
    rotated += ".1";
    return rotated;
}

void AnalyticsEventFile::Append(Members members) {
    // The time is taken here and not in Write, so a line tells when its event was queued, not when
    // the disk got to it.
    const int64_t ticks = engine::DateTime::UtcNow().Ticks();
    std::lock_guard lock(lock_);
    if (queue_.size() >= MaxQueued) {
        // A dropped entry must not raise queued_, or Flush would wait for a line that is never
        // written.
        ++dropped_;
        return;
    }
    queue_.push_back({ticks, std::move(members)});
    ++queued_;
}

void AnalyticsEventFile::Flush() {
    std::unique_lock lock(lock_);
    // The target is fixed at entry: with queued_ 7 and done_ 4 the wait ends once done_ reaches 7,
    // however many lines arrive meanwhile.
    const uint64_t target = queued_;
    if (done_ >= target) return;
    ++flushers_;
    wake_.notify_one();
    written_.wait(lock, [&] { return done_ >= target; });
    --flushers_;
}

void AnalyticsEventFile::Delete() {
    Flush();
    std::error_code ec;
    std::filesystem::remove(path_, ec);
    std::filesystem::remove(rotatedPath(), ec);
    // Makes the next Write create the folder if needed and measure the file again, as size_ still
    // holds the deleted file's length.
    sizeKnown_ = false;
}

void AnalyticsEventFile::Run() {
    std::unique_lock lock(lock_);
    for (;;) {
        wake_.wait_for(lock, kWriteInterval, [this] { return stopping_ || (flushers_ > 0 && !queue_.empty()); });
        std::deque<Entry> batch;
        batch.swap(queue_);
        const size_t dropped = dropped_;
        dropped_ = 0;
        const bool stop = stopping_;
        lock.unlock();
        if (dropped)
            engine::Log::Warning("[Analytics] " + std::to_string(dropped) + " events for " + path_.filename().string() +
                                 " were dropped: the file is not written fast enough.");
        const size_t count = batch.size();
        if (count) Write(batch);
        lock.lock();
        done_ += count;
        written_.notify_all();
        // Lines appended during the last write bring another round, so a stop leaves nothing in
        // the queue.
        if (stop && queue_.empty()) return;
    }
}

void AnalyticsEventFile::AppendString(std::string& json, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    json += '"';
    for (unsigned char c : text) {
        switch (c) {
            case '"': json += "\\\""; break;
            case '\\': json += "\\\\"; break;
            case '\n': json += "\\n"; break;
            case '\r': json += "\\r"; break;
            case '\t': json += "\\t"; break;
            default:
                if (c < 0x20) {
                    json += "\\u00";
                    json += hex[c >> 4];
                    json += hex[c & 15];
                } else {
                    json += static_cast<char>(c);
                }
        }
    }
    json += '"';
}

void AnalyticsEventFile::AppendKey(std::string& json, std::string_view key) {
    json += ',';
    AppendString(json, key);
    json += ':';
}

void AnalyticsEventFile::AppendTextObject(std::string& json, const AnalyticsTextParameters& parameters) {
    json += '{';
    bool first = true;
    for (const auto& [key, value] : parameters) {
        if (!first) json += ',';
        first = false;
        AppendString(json, key);
        json += ':';
        AppendString(json, value);
    }
    json += '}';
}

void AnalyticsEventFile::AppendValue(std::string& json, const AnalyticsValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        AppendString(json, *text);
        return;
    }
    if (const auto* flag = std::get_if<bool>(&value)) {
        json += *flag ? "true" : "false";
        return;
    }
    // Texts and booleans are handled above because their plain text, such as True, is not valid
    // JSON without quotes.
    std::string number = AnalyticsValueText(value);
    // JSON has no infinities or NaN: those go as their texts.
    if (number.find_first_not_of("0123456789+-.E") != std::string::npos)
        AppendString(json, number);
    else
        json += number;
}

void AnalyticsEventFile::Write(std::deque<Entry>& batch) {
    std::error_code ec;
    if (!sizeKnown_) {
        std::filesystem::create_directories(path_.parent_path(), ec);
        const uintmax_t existing = std::filesystem::file_size(path_, ec);
        size_ = ec ? 0 : existing;
        sizeKnown_ = true;
    }
    std::ofstream out;
    auto open = [&] {
        out.open(path_, std::ios::binary | std::ios::app);
        if (!out) engine::Log::Warning("[Analytics] Cannot write " + path_.string());
    };
    open();
    std::string line;
    for (Entry& entry : batch) {
        line.clear();
        line += "{\"time\":";
        AppendString(line, engine::DateTime(entry.utcTicks, engine::DateTimeKind::Utc).ToString("o"));
        if (entry.members) entry.members(line);
        line += "}\n";
        // An empty file takes its first line even when that line alone exceeds the cap. With a cap
        // of 1000 and size_ 950, a line of 50 bytes still fits and one of 51 starts a new file.
        if (size_ > 0 && size_ + line.size() > capBytes_) {
            out.close();
            std::filesystem::rename(path_, rotatedPath(), ec);
            if (ec) std::filesystem::remove(path_, ec);
            size_ = 0;
            open();
        }
        if (out) {
            out.write(line.data(), static_cast<std::streamsize>(line.size()));
            size_ += line.size();
        }
    }
}

}  // namespace plyfold
