#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace engine {

// Base of the game's own exceptions: it remembers the stack at the point where it was made, so
// that the engine boundary and SafeInvoke can log the stack text of a failure.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message);
    // The stack text, made from the remembered frames on first request (naming the frames is
    // the slow part, and most exceptions are caught without anybody asking).
    const std::string& StackTrace() const;

private:
    static constexpr int kMaxFrames = 32;
    void* frames_[kMaxFrames];
    int frameCount_ = 0;
    mutable std::string stack_;
    mutable bool described_ = false;
};

// Kinds the game raises and tests for by type.
class InvalidOperationException : public Exception {
public:
    using Exception::Exception;
};
class ArgumentException : public Exception {
public:
    using Exception::Exception;
};
class ArgumentOutOfRangeException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};
class OverflowException : public Exception {
public:
    using Exception::Exception;
};
class FormatException : public Exception {
public:
    using Exception::Exception;
};
class KeyNotFoundException : public Exception {
public:
    using Exception::Exception;
};
class IOException : public Exception {
public:
    using Exception::Exception;
};
class OperationCanceledException : public Exception {
public:
    OperationCanceledException() : Exception("The operation was canceled.") {}
    using Exception::Exception;
};

// The stack of the calling thread, one frame per line.
std::string CaptureStackTrace(int skipFrames = 1);
// One line per frame address, demangled where the symbols allow.
std::string DescribeFrames(void* const* frames, int count);

struct ExceptionText {
    std::string message;
    std::string stackTrace;  // empty when the exception carries none
};

// Message and stack text of a caught exception, whatever its type.
ExceptionText DescribeException(const std::exception_ptr& error);

// Logs a failure that was caught at the engine boundary (a hook, a callback, a task) with its
// stack text; `where` names what failed.
void LogCaughtException(const std::exception_ptr& error, const std::string& where);

}  // namespace engine
