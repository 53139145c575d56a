#pragma once

#include "engine/core/Exception.h"

#include <cstddef>
#include <string>

namespace engine::json {

// A read that the settings' error handler did not skip, or a value that cannot be written.
// what() is the full message (it names the JSON path); the parts are kept for the handlers' log
// line and analytics event.
class JsonSerializationException : public Exception {
public:
    JsonSerializationException(std::string message, std::string innerMessage = {}, std::string path = {});

    const std::string& Message() const { return message_; }
    const std::string& InnerMessage() const { return innerMessage_; }
    const std::string& Path() const { return path_; }

private:
    friend class JsonReadContext;
    std::string message_;
    std::string innerMessage_;
    std::string path_;
    // Set once the error went through an error handler, so enclosing values do not report it again.
    bool reported_ = false;
};

// Text that is not JSON: a syntax error, or nesting deeper than the settings allow.
class JsonReaderException : public JsonSerializationException {
public:
    JsonReaderException(std::string message, size_t offset);
    // Byte offset of the error in the text.
    size_t Offset() const { return offset_; }

private:
    size_t offset_;
};

}  // namespace engine::json
