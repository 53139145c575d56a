/*
 * Does the logging for the SafeInvoke templates, which catch a handler's exception and pass it
 * here to be turned into text and written as an error. Debug announcements and handler lists go
 * out as information lines instead.
 */
#include "foundation/ActionExtensions.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace plyfold {

void ActionExtensions::LogCallbackFailure(const std::exception_ptr& error, bool withMessage) {
    auto text = engine::DescribeException(error);
    if (withMessage) {
        engine::Log::Error(text.message + " " + text.stackTrace);
    } else {
        // Only exceptions of the engine carry a stack text; for the others the message is the
        // one thing left to tell what failed.
        engine::Log::Error(text.stackTrace.empty() ? text.message : text.stackTrace);
    }
}

void ActionExtensions::LogEventFailure(const std::exception_ptr& error, const std::string* senderText) {
    auto text = engine::DescribeException(error);
    std::string line = "Error: " + text.message + " \nStackTrace: " + text.stackTrace;
    // A null pointer leaves this part out, while an empty string still writes " sender:".
    if (senderText) line += " sender:" + *senderText;
    engine::Log::Error(line);
}

void ActionExtensions::LogInvoke(const std::string& handlerName) { engine::Log::Info("Invoke " + handlerName); }

void ActionExtensions::LogHandlerList(const std::string& listName, const std::string& text) {
    engine::Log::Info(listName + " info: " + text);
}

std::string ActionExtensions::TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so the unique_ptr has to release it with free.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    // If demangling fails, the raw type name is returned.
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace plyfold
