#pragma once

// The game's JSON: every record (save sections, configuration records, component fields of
// scene files) names its fields once, in one member template, and that template serves reading,
// writing and comparing:
//
//     struct QuestData {
//         std::string id;
//         int questIdx = 0;
//         std::vector<std::string> done;
//         template <class V> void Fields(V& v) {
//             v.Field("id", id);
//             v.Field("questIdx", questIdx);
//             v.Field("done", done);
//         }
//     };
//     struct Derived : Base {                  // the base's fields first
//         int extra = 0;
//         template <class V> void Fields(V& v) { Base::Fields(v); v.Field("extra", extra); }
//     };
//
//     std::string text = engine::json::Serialize(quest, settings);
//     QuestData back = engine::json::Deserialize<QuestData>(text, settings);
//     engine::json::Populate(text, existing, settings);       // fill in place
//     bool same = engine::json::FieldsEqual(quest, back);
//
// Rules of the format:
// - A record is a JSON object with its fields in Fields order under their names. Reading matches
//   member names exactly; stored members no field names are ignored, a field with no stored
//   member keeps its value (the record is filled in place, nested records too), and JSON null
//   resets a record to a default one. A record needs a default constructor.
// - Containers (std::vector, std::map, engine::OrderedMap, as JSON arrays and objects) are
//   replaced by what the JSON holds; std::optional and the owning pointers are JSON null when
//   empty; pointers to polymorphic records carry "$type" when the pointee's run-time type is not
//   the declared one (TypeRegistry.h).
// - Numbers: integers are range-checked; floating values are written in their shortest exact
//   form, NaN and the infinities as the strings "NaN", "Infinity", "-Infinity"; engine::BigInteger
//   keeps every digit. Enumerations are numbers (names are accepted when reading a described one).
//   The per-type rules are in JsonScalarTraits.h, JsonContainerTraits.h, JsonPointerTraits.h.
// - Text is parsed by JsonParser (untrusted input: iterative, depth-limited), so the whole
//   document is read into a JsonValue before any record is touched.
//
// Errors: a value that cannot be read goes to JsonSettings::onError with its message, inner
// message, JSON path ("habitatData[2].incomeLevel") and the text of the object holding it. The
// handler skips it (the field keeps its value, a container element is left out) and reading
// goes on, or the read throws JsonSerializationException. Without a handler every error raises.
// Text that is not JSON goes to the same handler; skipped, the target is left untouched
// (Deserialize gives a default T). Write failures (an unregistered derived type, nesting beyond
// the max depth) always throw.
//
// Extending: specialise JsonTraits<T> for a new kind of value (JsonTraits.h), or add a
// JsonConverter to a settings object to change how one settings object treats some types
// (JsonConverter.h).

#include "engine/json/JsonArena.h"
#include "engine/json/JsonContainerTraits.h"
#include "engine/json/JsonConverter.h"
#include "engine/json/JsonParser.h"
#include "engine/json/JsonPointerTraits.h"
#include "engine/json/JsonReadContext.h"
#include "engine/json/JsonRecordTraits.h"
#include "engine/json/JsonScalarTraits.h"
#include "engine/json/JsonSerializationException.h"
#include "engine/json/JsonSettings.h"
#include "engine/json/JsonTraits.h"
#include "engine/json/JsonValue.h"
#include "engine/json/JsonWriter.h"
#include "engine/json/TypeRegistry.h"

#include <string>
#include <string_view>

namespace engine::json {

namespace detail {
// Parses `text` with the settings' max depth into `out`. A syntax error goes to the error
// handler: false when it skips it, else the JsonReaderException is thrown.
bool ParseDocument(std::string_view text, const JsonSettings& settings, JsonValue& out);
// The same with the document's storage in `arena` (may be null); the arena and `text` must
// outlive `out`.
bool ParseDocument(std::string_view text, const JsonSettings& settings, JsonArena* arena, JsonValue& out);
}  // namespace detail

template <class T>
std::string Serialize(const T& value, const JsonSettings& settings = JsonSettings::Default()) {
    JsonWriter writer(settings);
    WriteValue(value, writer);
    return writer.TakeText();
}

template <class T>
JsonValue ToValue(const T& value, const JsonSettings& settings = JsonSettings::Default()) {
    JsonWriter writer(settings, JsonWriter::Target::Dom);
    WriteValue(value, writer);
    return writer.TakeValue();
}

// Fills `target` in place from the JSON value.
template <class T>
void PopulateFromValue(const JsonValue& json, T& target, const JsonSettings& settings = JsonSettings::Default()) {
    JsonReadContext ctx(settings);
    ReadRoot(json, target, ctx);
}

template <class T>
T FromValue(const JsonValue& json, const JsonSettings& settings = JsonSettings::Default()) {
    T value{};
    PopulateFromValue(json, value, settings);
    return value;
}

// Fills `target` in place from the JSON text.
template <class T>
void Populate(std::string_view text, T& target, const JsonSettings& settings = JsonSettings::Default()) {
    // The document lives only for this read, inside the text's lifetime: its storage is freed at
    // once with the arena.
    JsonArena arena(text.size());
    JsonValue json;
    if (detail::ParseDocument(text, settings, &arena, json)) PopulateFromValue(json, target, settings);
}

template <class T>
T Deserialize(std::string_view text, const JsonSettings& settings = JsonSettings::Default()) {
    T value{};
    Populate(text, value, settings);
    return value;
}

// Field by field through the same Fields templates: records recursively, containers element by
// element, pointers by their pointees, floating values with NaN equal to NaN.
template <class T>
bool FieldsEqual(const T& a, const T& b) {
    return ValuesEqual<T>(a, b);
}

}  // namespace engine::json
