#pragma once

#include "engine/json/JsonValue.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::json {

class JsonSettings;

// Where values are written: JSON text (through RapidJSON's Writer or PrettyWriter with an indent
// of two spaces) or a JsonValue. Traits and converters write through it and read the settings in
// use from it. Containers nested deeper than the settings' max depth are a write error, which
// also stops a shared pointer loop.
class JsonWriter {
public:
    enum class Target { Text, Dom };

    explicit JsonWriter(const JsonSettings& settings, Target target = Target::Text);
    // Text for dumping a JsonValue: default settings, no depth limit.
    explicit JsonWriter(JsonFormatting formatting);
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    const JsonSettings& Settings() const { return *settings_; }

    void Null();
    void Bool(bool value);
    void Int64(int64_t value);
    void Uint64(uint64_t value);
    // Shortest exact text; NaN and the infinities as the strings "NaN", "Infinity", "-Infinity".
    void Double(double value);
    void Float(float value);
    // Number text written as it stands (every digit kept); throws JsonSerializationException when
    // the text is not a JSON number.
    void Number(std::string_view text);
    void String(std::string_view text);
    void StartObject();
    void Key(std::string_view name);
    void EndObject();
    void StartArray();
    void EndArray();
    // A whole value, as it stands.
    void Value(const JsonValue& value);

    std::string TakeText();   // Target::Text
    JsonValue TakeValue();    // Target::Dom

private:
    class Sink;
    template <class W>
    class TextSink;
    class DomSink;

    void Enter();
    void RawNumber(std::string_view text);

    const JsonSettings* settings_;
    std::unique_ptr<Sink> sink_;
    int depth_ = 0;
    int maxDepth_;
};

}  // namespace engine::json
