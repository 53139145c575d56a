/*
 * Stores the parts of a JSON error beside its full text.
 */
#include "engine/json/JsonSerializationException.h"

namespace engine::json {

// Bases are initialised before members, so message is still whole when Exception receives it.
JsonSerializationException::JsonSerializationException(std::string message, std::string innerMessage, std::string path)
    : Exception(message), message_(std::move(message)), innerMessage_(std::move(innerMessage)), path_(std::move(path)) {}

JsonReaderException::JsonReaderException(std::string message, size_t offset)
    : JsonSerializationException(std::move(message)), offset_(offset) {}

}  // namespace engine::json
