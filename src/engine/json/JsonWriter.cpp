/*
 * Writes JSON values either as text or into a JsonValue, with the output chosen once in the
 * constructor. JsonWriter keeps the nesting count and the number rules, then forwards each call to
 * a Sink; TextSink drives a RapidJSON writer over a buffer, DomSink drives a JsonDomBuilder.
 * Callers emit a key before each object member, close each container they open, and finally take
 * the result with the Take method that fits the target. Value walks a finished JsonValue through
 * the same calls, so the depth limit applies to it too.
 */
#include "engine/json/JsonWriter.h"

#include "engine/json/JsonDomBuilder.h"
#include "engine/json/JsonNumber.h"
#include "engine/json/JsonSerializationException.h"
#include "engine/json/JsonSettings.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cassert>
#include <charconv>
#include <climits>
#include <cmath>

namespace engine::json {

// The calls a JsonWriter makes after its own checks. Depth, number syntax and non-finite numbers
// are dealt with before a call arrives here, so an implementation only has to put the value out.
class JsonWriter::Sink {
public:
    virtual ~Sink() = default;
    virtual void Null() = 0;
    virtual void Bool(bool value) = 0;
    virtual void Int64(int64_t value) = 0;
    virtual void Uint64(uint64_t value) = 0;
    virtual void RawNumber(std::string_view text) = 0;
    virtual void String(std::string_view text) = 0;
    virtual void StartObject() = 0;
    virtual void Key(std::string_view name) = 0;
    virtual void EndObject() = 0;
    virtual void StartArray() = 0;
    virtual void EndArray() = 0;
    virtual std::string TakeText() = 0;
    virtual JsonValue TakeValue() = 0;
};

namespace {

// RapidJSON counts string lengths in 32 bits by default, so a longer text would be cut to its low
// bits by the cast; it is refused instead.
rapidjson::SizeType Length(std::string_view text) {
    if (text.size() > UINT_MAX) throw JsonSerializationException("A string of more than 4 GB cannot be written.");
    return static_cast<rapidjson::SizeType>(text.size());
}

}  // namespace

template <class W>
class JsonWriter::TextSink final : public Sink {
public:
    // Relies on buffer_ being declared before writer_, since the writer is bound to the buffer
    // during construction.
    TextSink() : writer_(buffer_) {
        // Only PrettyWriter has SetIndent; the constexpr test keeps the call out of the plain
        // Writer's instantiation, where it would not compile.
        if constexpr (!std::is_same_v<W, rapidjson::Writer<rapidjson::StringBuffer>>) writer_.SetIndent(' ', 2);
    }
    void Null() override { writer_.Null(); }
    void Bool(bool value) override { writer_.Bool(value); }
    void Int64(int64_t value) override { writer_.Int64(value); }
    void Uint64(uint64_t value) override { writer_.Uint64(value); }
    void RawNumber(std::string_view text) override { writer_.RawValue(text.data(), text.size(), rapidjson::kNumberType); }
    void String(std::string_view text) override { writer_.String(text.data(), Length(text)); }
    void StartObject() override { writer_.StartObject(); }
    void Key(std::string_view name) override { writer_.Key(name.data(), Length(name)); }
    void EndObject() override { writer_.EndObject(); }
    void StartArray() override { writer_.StartArray(); }
    void EndArray() override { writer_.EndArray(); }
    std::string TakeText() override {
        std::string text(buffer_.GetString(), buffer_.GetSize());
        buffer_.Clear();
        // A RapidJSON writer remembers that its root value is complete. Clearing the buffer alone
        // would leave that state behind, so the writer is reset as well and can start a new
        // document.
        writer_.Reset(buffer_);
        return text;
    }
    JsonValue TakeValue() override {
        assert(false && "a text writer has no JsonValue");
        return {};
    }

private:
    rapidjson::StringBuffer buffer_;
    W writer_;
};

class JsonWriter::DomSink final : public Sink {
public:
    void Null() override { builder_.Null(); }
    void Bool(bool value) override { builder_.Bool(value); }
    void Int64(int64_t value) override {
        // The longest values, -9223372036854775808 and 18446744073709551615, take 20 characters
        // each, so to_chars cannot run out of room and its error code needs no test.
        char buf[24];
        auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
        builder_.Number({buf, static_cast<size_t>(end - buf)});
    }
    void Uint64(uint64_t value) override {
        char buf[24];
        auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
        builder_.Number({buf, static_cast<size_t>(end - buf)});
    }
    void RawNumber(std::string_view text) override { builder_.Number(text); }
    void String(std::string_view text) override { builder_.String(text); }
    void StartObject() override { builder_.StartObject(); }
    void Key(std::string_view name) override { builder_.Key(name); }
    void EndObject() override { builder_.EndObject(); }
    void StartArray() override { builder_.StartArray(); }
    void EndArray() override { builder_.EndArray(); }
    std::string TakeText() override {
        assert(false && "a DOM writer has no text");
        return {};
    }
    JsonValue TakeValue() override { return builder_.Take(); }

private:
    JsonDomBuilder builder_;
};

JsonWriter::JsonWriter(const JsonSettings& settings, Target target) : settings_(&settings), maxDepth_(settings.maxDepth) {
    // The Dom target is tested first because indentation has no meaning for a JsonValue; the
    // formatting setting is then ignored.
    if (target == Target::Dom)
        sink_ = std::make_unique<DomSink>();
    else if (settings.formatting == JsonFormatting::Indented)
        sink_ = std::make_unique<TextSink<rapidjson::PrettyWriter<rapidjson::StringBuffer>>>();
    else
        sink_ = std::make_unique<TextSink<rapidjson::Writer<rapidjson::StringBuffer>>>();
}

// With INT_MAX as the limit, Enter does not stop any nesting a real value can have.
JsonWriter::JsonWriter(JsonFormatting formatting) : settings_(&JsonSettings::Default()), maxDepth_(INT_MAX) {
    if (formatting == JsonFormatting::Indented)
        sink_ = std::make_unique<TextSink<rapidjson::PrettyWriter<rapidjson::StringBuffer>>>();
    else
        sink_ = std::make_unique<TextSink<rapidjson::Writer<rapidjson::StringBuffer>>>();
}

// Defined here, where Sink is a complete type, because the header only declares it and unique_ptr
// must see the full class to delete it.
JsonWriter::~JsonWriter() = default;

// Runs before the sink opens a container, so a refused one leaves no opening bracket in the
// output. With a limit of 2, the third nested start counts to 3, is set back to 2 and throws.
void JsonWriter::Enter() {
    if (++depth_ > maxDepth_) {
        --depth_;
        throw JsonSerializationException("The value is nested deeper than the maximum depth of " +
                                         std::to_string(maxDepth_) + " (or refers to itself).");
    }
}

void JsonWriter::Null() { sink_->Null(); }
void JsonWriter::Bool(bool value) { sink_->Bool(value); }
void JsonWriter::Int64(int64_t value) { sink_->Int64(value); }
void JsonWriter::Uint64(uint64_t value) { sink_->Uint64(value); }
void JsonWriter::RawNumber(std::string_view text) { sink_->RawNumber(text); }

// JSON has no spelling for NaN or the infinities, so they leave as strings before the formatter is
// reached.
void JsonWriter::Double(double value) {
    if (std::isnan(value)) return sink_->String("NaN");
    if (std::isinf(value)) return sink_->String(value > 0 ? "Infinity" : "-Infinity");
    char buf[JsonNumber::kBufferSize];
    sink_->RawNumber({buf, JsonNumber::FormatDouble(value, buf)});
}

void JsonWriter::Float(float value) {
    if (std::isnan(value)) return sink_->String("NaN");
    if (std::isinf(value)) return sink_->String(value > 0 ? "Infinity" : "-Infinity");
    char buf[JsonNumber::kBufferSize];
    sink_->RawNumber({buf, JsonNumber::FormatFloat(value, buf)});
}

void JsonWriter::Number(std::string_view text) {
    // Checked here because the sinks pass number text on unread. The message quotes at most 64
    // characters, which keeps it short for a huge text.
    if (!JsonNumber::IsValid(text))
        throw JsonSerializationException("\"" + std::string(text.substr(0, 64)) + "\" is not a JSON number.");
    sink_->RawNumber(text);
}

void JsonWriter::String(std::string_view text) { sink_->String(text); }

void JsonWriter::StartObject() {
    Enter();
    sink_->StartObject();
}

void JsonWriter::Key(std::string_view name) { sink_->Key(name); }

void JsonWriter::EndObject() {
    --depth_;
    sink_->EndObject();
}

void JsonWriter::StartArray() {
    Enter();
    sink_->StartArray();
}

void JsonWriter::EndArray() {
    --depth_;
    sink_->EndArray();
}

void JsonWriter::Value(const JsonValue& value) {
    switch (value.Kind()) {
        case JsonKind::Null:
            return Null();
        case JsonKind::Bool:
            return Bool(value.GetBool());
        case JsonKind::Number:
            // Keeps the stored digits exactly, without a round trip through double and without the
            // check that Number makes.
            return RawNumber(value.NumberText());
        case JsonKind::String:
            return String(value.GetString());
        case JsonKind::Array:
            StartArray();
            // Recurses once per nesting level, so the stack used grows with the depth of the
            // value.
            for (const JsonValue& e : value.Elements()) Value(e);
            return EndArray();
        case JsonKind::Object:
            StartObject();
            for (const JsonMember& m : value.Members()) {
                Key(m.Name());
                Value(m.value);
            }
            return EndObject();
    }
}

std::string JsonWriter::TakeText() { return sink_->TakeText(); }

JsonValue JsonWriter::TakeValue() { return sink_->TakeValue(); }

}  // namespace engine::json
