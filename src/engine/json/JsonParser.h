#pragma once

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
};

}  // namespace engine::json
