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
    const std::string& StackTrace() const { return stack_; }

private:
    std::string stack_;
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
