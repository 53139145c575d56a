#pragma once

#include "engine/json/JsonValue.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine::json {

// Builds a JsonValue from a stream of events (the parser's, or a writer's that targets the DOM).
// Values wait on one stack until their container closes; each container then takes a single
// allocation of its exact size.
class JsonDomBuilder {
public:
    void Null() { stack_.emplace_back(); }
    void Bool(bool value);
    // `text` is known to be a valid JSON number.
    void Number(std::string_view text) { Text(text, JsonKind::Number); }
    void String(std::string_view text) { Text(text, JsonKind::String); }
    void Key(std::string_view name) { Text(name, JsonKind::String); }
    void Add(JsonValue value) { stack_.push_back(std::move(value)); }

    void StartObject() { starts_.push_back(stack_.size()); }
    void EndObject();
    void StartArray() { starts_.push_back(stack_.size()); }
    void EndArray();

    // Open containers.
    size_t Depth() const { return starts_.size(); }
    // The finished root value; the builder is empty afterwards.
    JsonValue Take();

private:
    void Text(std::string_view text, JsonKind kind);

    std::vector<JsonValue> stack_;
    std::vector<size_t> starts_;
};

}  // namespace engine::json
