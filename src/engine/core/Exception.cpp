/*
 * Captures raw return addresses when an exception is built and turns them into text only on
 * request. The constructor fills the frame array, StackTrace passes it to DescribeFrames once and
 * keeps the result, and CaptureStackTrace feeds the current stack to the same formatter.
 * DescribeException sorts a caught exception by type, and LogCaughtException joins its message and
 * stack into one log entry.
 */
#include "engine/core/Exception.h"

#include "engine/core/Log.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace engine {

Exception::Exception(const std::string& message) : std::runtime_error(message) {
    // One slot more than frames_ holds, to make up for the frame dropped below: with 33 captured,
    // i runs from 1 to 32 and fills frames_[0] to frames_[31].
    void* all[kMaxFrames + 1];
    int n = backtrace(all, kMaxFrames + 1);
    // Skip this constructor's own frame.
    for (int i = 1; i < n; ++i) frames_[frameCount_++] = all[i];
}

const std::string& Exception::StackTrace() const {
    if (!described_) {
        stack_ = DescribeFrames(frames_, frameCount_);
        described_ = true;
    }
    return stack_;
}

std::string CaptureStackTrace(int skipFrames) {
    void* frames[48];
    int count = backtrace(frames, 48);
    // Skipping at least as many frames as were captured leaves nothing to name, and keeps a
    // negative count from reaching DescribeFrames.
    if (skipFrames >= count) return {};
    return DescribeFrames(frames + skipFrames, count - skipFrames);
}

std::string DescribeFrames(void* const* frames, int count) {
    // The strings live in the same allocation as the pointer array, so a single free releases them
    // all.
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    std::string out;
    if (!symbols) return out;
    for (int i = 0; i < count; ++i) {
        std::string line = symbols.get()[i];
        // Demangle "binary(mangled+0x12)" into "binary(readable+0x12)".
        auto open = line.find('(');
        auto plus = line.find('+', open == std::string::npos ? 0 : open);
        // For "app(_Z3foov+0x12)" open is 3 and plus is 11, so the seven characters "_Z3foov" are
        // cut out. An empty name, as in "app(+0x12)", fails the last test and the line stays as it
        // is.
        if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
            std::string mangled = line.substr(open + 1, plus - open - 1);
            int status = 0;
            std::unique_ptr<char, decltype(&std::free)> demangled(
                abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
            if (status == 0 && demangled) line = line.substr(0, open + 1) + demangled.get() + line.substr(plus);
        }
        out += "  at ";
        out += line;
        out += '\n';
    }
    return out;
}

ExceptionText DescribeException(const std::exception_ptr& error) {
    if (!error) return {"(no exception)", ""};
    try {
        // Rethrowing exposes the type behind the pointer. Exception must be caught before its base
        // std::exception, or the stack text would be lost.
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        return {e.what(), e.StackTrace()};
    } catch (const std::exception& e) {
        return {e.what(), ""};
    } catch (...) {
        return {"unknown exception", ""};
    }
}

void LogCaughtException(const std::exception_ptr& error, const std::string& where) {
    auto text = DescribeException(error);
    std::string line = "Exception in " + where + ": " + text.message;
    if (!text.stackTrace.empty()) line += "\n" + text.stackTrace;
    Log::Write(LogLevel::Exception, line);
}

}  // namespace engine
