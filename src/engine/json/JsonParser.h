#pragma once

#include "engine/json/JsonArena.h"
#include "engine/json/JsonValue.h"

#include <string_view>

namespace engine::json {

// Text to JsonValue, for input from anywhere (saves, cloud copies, remote configuration):
// RapidJSON's iterative reader, so no input can exhaust the stack, with numbers kept as their
// text and nesting limited. Strict JSON: no comments, trailing commas, NaN literals or bytes
// after the value.
class JsonParser {
public:
    static constexpr int kDefaultMaxDepth = 128;
    // Throws JsonReaderException with the byte offset of the error.
    static JsonValue Parse(std::string_view text, int maxDepth = kDefaultMaxDepth);
    // The same, with the document's storage taken from `arena`, and its strings pointing into
    // `text` where they can: for a document that is only read while both live (records are
    // filled from it; copies of its values are their own).
    static JsonValue Parse(std::string_view text, JsonArena& arena, int maxDepth = kDefaultMaxDepth);

private:
    static JsonValue Parse(std::string_view text, JsonArena* arena, int maxDepth);
};

}  // namespace engine::json
