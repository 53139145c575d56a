/*
 * Parses text into a document, giving the settings' error handler the chance to turn a syntax
 * error into a false result.
 */
#include "engine/json/Json.h"

namespace engine::json::detail {

bool ParseDocument(std::string_view text, const JsonSettings& settings, JsonValue& out) {
    return ParseDocument(text, settings, nullptr, out);
}

bool ParseDocument(std::string_view text, const JsonSettings& settings, JsonArena* arena, JsonValue& out) {
    try {
        out = arena ? JsonParser::Parse(text, *arena, settings.maxDepth) : JsonParser::Parse(text, settings.maxDepth);
        return true;
    } catch (const JsonReaderException& e) {
        // Only the message is known at this point: no record is being read yet.
        JsonErrorArgs args{e.Message(), {}, {}, {}};
        if (settings.onError && settings.onError(args)) return false;
        throw;
    }
}

}  // namespace engine::json::detail
