#pragma once

#include "engine/json/JsonArena.h"
#include "engine/json/JsonValue.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine::json {

// Builds a JsonValue from a stream of events (the parser's, or a writer's that targets the DOM).
// Values wait on one stack until their container closes; each container then takes a single
// allocation of its exact size. Given an arena, long texts and container blocks come from it and
// the values built borrow them (see JsonArena).
class JsonDomBuilder {
public:
    JsonDomBuilder() = default;
    // With `borrowSource`, SourceText is not copied (the source outlives the values).
    explicit JsonDomBuilder(JsonArena* arena, bool borrowSource = false) : arena_(arena), borrowSource_(arena && borrowSource) {}

    void Null() { stack_.emplace_back(); }
    void Bool(bool value);
    // `text` is known to be a valid JSON number.
    void Number(std::string_view text) { Text(text, JsonKind::Number); }
    void String(std::string_view text) { Text(text, JsonKind::String); }
    void Key(std::string_view name) { Text(name, JsonKind::String); }
    // Text that stays where it is while the document lives: on an arena that borrows sources,
    // the value points at it rather than copying it.
    void SourceText(std::string_view text, JsonKind kind);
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

    // The block of a container of `count` items of `itemSize` bytes, from the arena (the value
    // then borrows it) or the heap.
    void* Block(JsonValue& container, size_t count, size_t itemSize);

    JsonArena* arena_ = nullptr;
    bool borrowSource_ = false;
    std::vector<JsonValue> stack_;
    std::vector<size_t> starts_;
};

}  // namespace engine::json
