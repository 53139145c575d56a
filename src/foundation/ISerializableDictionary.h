#pragma once

namespace engine::json {
class JsonReadContext;
class JsonValue;
}  // namespace engine::json

namespace plyfold {

// What a JSON reader needs of a serialisable dictionary that it knows only by its type (the
// dictionary converter of the configuration settings serves every kind through it).
class ISerializableDictionary {
public:
    virtual ~ISerializableDictionary() = default;
    // Makes the dictionary as new (no entries, empty stored lists) and adds the members of the
    // JSON object as entries, in document order; a repeated key keeps its last value. A bad key
    // or value goes to the read's error handler.
    virtual void ReadEntries(const engine::json::JsonValue& json, engine::json::JsonReadContext& ctx) = 0;

protected:
    ISerializableDictionary() = default;
    ISerializableDictionary(const ISerializableDictionary&) = default;
    ISerializableDictionary& operator=(const ISerializableDictionary&) = default;
};

}  // namespace plyfold
