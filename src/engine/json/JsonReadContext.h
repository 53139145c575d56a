#pragma once

#include "engine/json/JsonSettings.h"
#include "engine/json/JsonValue.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::json {

// The state of one read: the settings, and the JSON path of the value being read for the error
// handler. Reads of members and elements (ReadMember, ReadElement in JsonTraits.h) catch a
// failing value's exception, keep the path where it failed, and ask the settings' error handler
// whether to skip it or raise.
class JsonReadContext {
public:
    explicit JsonReadContext(const JsonSettings& settings) : settings_(settings) {}
    JsonReadContext(const JsonReadContext&) = delete;
    JsonReadContext& operator=(const JsonReadContext&) = delete;

    const JsonSettings& Settings() const { return settings_; }

    // Reports a value that cannot be read; the nearest member or element read handles it (so call
    // these only while a read is running: from traits and converters).
    [[noreturn]] static void Fail(std::string message, std::string innerMessage = {});
    // "Error converting value "abc" to type 'int'." with an optional reason after it.
    [[noreturn]] static void FailConversion(const JsonValue& value, std::string_view typeName, std::string_view reason = {});

    // "habitatData[2].incomeLevel"; names that are not plain identifiers as ['a b'].
    std::string Path() const;

    size_t PathDepth() const { return path_.size(); }
    void PushName(std::string_view name) { path_.push_back({name.data(), name.size(), true}); }
    void PushIndex(size_t index) { path_.push_back({nullptr, index, false}); }
    void TruncatePath(size_t depth) { path_.resize(depth); }

    // Called in a catch block with the path at the failing value: tells the error handler about
    // the exception being handled, with the text of `container` (the object or array holding
    // the value), then returns if the handler skips the value and throws
    // JsonSerializationException if not. An error already reported deeper down is rethrown.
    void HandleCurrentError(const JsonValue* container);

private:
    struct Segment {
        const char* name;
        size_t sizeOrIndex;
        bool isName;
    };

    const JsonSettings& settings_;
    std::vector<Segment> path_;
};

}  // namespace engine::json
