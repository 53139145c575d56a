/*
 * Drops messages below a minimum level, prints the rest to standard error while the console is on,
 * then hands them to the registered sinks. The sink list sits behind one mutex, while the two
 * settings are atomics read without it. LogCapture is itself a sink: it registers on construction,
 * gathers entries under its own mutex and unregisters on destruction.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>

namespace engine {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
};

// Built on the first call, so code that logs or adds a sink during static initialisation finds it
// constructed.
Registry& registry() {
    static Registry r;
    return r;
}

std::atomic<bool> g_console{true};
std::atomic<int> g_minimum{static_cast<int>(LogLevel::Debug)};

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    // Reached only by a value cast from a number outside the enumeration.
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    if (static_cast<int>(level) < g_minimum.load(std::memory_order_relaxed)) return;
    // The entry owns a copy of the text, which gives the console's %s the terminating null that a
    // string_view does not promise.
    LogEntry entry{level, std::string(message)};
    if (g_console.load(std::memory_order_relaxed)) {
        std::fprintf(stderr, "%-9s %s\n", LevelName(level), entry.message.c_str());
    }
    // Copy the sinks so that a sink may log or unregister without deadlocking.
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(registry().mutex);
        sinks.reserve(registry().sinks.size());
        for (auto& [id, sink] : registry().sinks) sinks.push_back(sink);
    }
    // Sinks run on the logging thread with the registry unlocked, so two threads may be inside the
    // same sink at once; a sink with state needs its own lock.
    for (auto& sink : sinks) sink(entry);
}

int Log::AddSink(Sink sink) {
    std::lock_guard lock(registry().mutex);
    // Ids count up from 1 and are not handed out again, so removing the same id twice cannot hit a
    // later sink.
    int id = registry().nextId++;
    registry().sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(registry().mutex);
    auto& sinks = registry().sinks;
    for (auto it = sinks.begin(); it != sinks.end(); ++it) {
        if (it->first == id) {
            sinks.erase(it);
            return;
        }
    }
}

void Log::SetConsoleEnabled(bool enabled) { g_console = enabled; }
bool Log::ConsoleEnabled() { return g_console; }
void Log::SetMinimumLevel(LogLevel level) { g_minimum = static_cast<int>(level); }
LogLevel Log::MinimumLevel() { return static_cast<LogLevel>(g_minimum.load()); }

LogCapture::LogCapture() {
    sinkId_ = Log::AddSink([this](const LogEntry& e) {
        std::lock_guard lock(mutex_);
        entries_.push_back(e);
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

// Returns a copy, since other threads may append as soon as the lock is released.
std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> LogCapture::Messages(LogLevel atLeast) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (auto& e : entries_)
        if (e.level >= atLeast) out.push_back(e.message);
    return out;
}

// Takes no lock here because Count does, and the mutex is not recursive.
bool LogCapture::Contains(std::string_view text, LogLevel atLeast) const { return Count(text, atLeast) > 0; }

// Counts lines, not occurrences: a line holding the text twice adds one.
size_t LogCapture::Count(std::string_view text, LogLevel atLeast) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (auto& e : entries_)
        if (e.level >= atLeast && e.message.find(text) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine
