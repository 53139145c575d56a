#pragma once

#include "engine/json/JsonConverter.h"
#include "engine/json/JsonType.h"
#include "engine/json/JsonValue.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::json {

// Auto: a value whose run-time type differs from its declared type carries "$type" first.
// None: no "$type" is written, and a stored one is an ignored member.
enum class JsonTypeNameHandling { None, Auto };
// For the date-time converters: convert read times to UTC, or keep them as stored.
enum class JsonDateHandling { ToUtc, Unchanged };
// How engine::BigInteger is written: a JSON number with every digit, or a string of them.
enum class JsonBigIntegerForm { Number, String };

// What the error handler is told about a value that could not be read.
struct JsonErrorArgs {
    std::string message;       // names the JSON path
    std::string innerMessage;  // the underlying failure's text; empty when there is none
    std::string path;          // "habitatData[2].incomeLevel"; empty at the root
    std::string objectText;    // compact JSON of the object or array holding the value (cut to 1 KB)
};

// true: skip the value (the target keeps what it had) and go on; false: the read throws
// JsonSerializationException.
using JsonErrorHandler = std::function<bool(const JsonErrorArgs&)>;

// How JSON is read and written. Build one, then share it: a settings object that is no longer
// changed may serve any number of reads and writes at once.
class JsonSettings {
public:
    JsonFormatting formatting = JsonFormatting::Compact;  // Indented: two spaces
    JsonTypeNameHandling typeNames = JsonTypeNameHandling::Auto;
    JsonDateHandling dates = JsonDateHandling::Unchanged;
    JsonBigIntegerForm bigIntegerForm = JsonBigIntegerForm::Number;
    bool bigIntegerFromNumber = true;  // reading accepts a JSON number ...
    bool bigIntegerFromString = true;  // ... and a string of decimal digits
    int maxDepth = 128;                // nesting of arrays and objects, read and written
    JsonErrorHandler onError;          // none: every read error raises

    JsonSettings();
    JsonSettings(const JsonSettings& other);
    JsonSettings& operator=(const JsonSettings& other);
    ~JsonSettings();

    // Compact, type names Auto, every error raises, no converters.
    static const JsonSettings& Default();

    // Converters are asked in the order they were added.
    JsonSettings& AddConverter(std::shared_ptr<const JsonConverter> converter);
    const std::vector<std::shared_ptr<const JsonConverter>>& Converters() const { return converters_; }

    // The first converter that can convert the type, or null. After the first call for a type
    // the answer comes from a table indexed by the type's number.
    const JsonConverter* FindConverter(const JsonType& type) const {
        if (converters_.empty()) return nullptr;
        uint32_t i = type.Index();
        if (i < kCachedTypes) {
            uint16_t slot = cache_[i].load(std::memory_order_relaxed);
            if (slot != kUnknown) return slot == kNone ? nullptr : converters_[slot - kFirst].get();
        }
        return Lookup(type);
    }

private:
    static constexpr uint32_t kCachedTypes = 4096;
    static constexpr uint16_t kUnknown = 0, kNone = 1, kFirst = 2;
    const JsonConverter* Lookup(const JsonType& type) const;

    std::vector<std::shared_ptr<const JsonConverter>> converters_;
    // Per type number: kUnknown, kNone, or kFirst + the converter's position. Racing threads
    // compute the same answer, so plain relaxed stores serve.
    std::unique_ptr<std::atomic<uint16_t>[]> cache_;
};

}  // namespace engine::json
