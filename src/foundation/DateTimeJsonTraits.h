#pragma once

#include "engine/core/DateTime.h"
#include "engine/json/Json.h"

// Date-times in JSON: ISO 8601 text with up to seven fraction digits, trailing zeros dropped
// ("2024-03-01T10:20:30.5Z"). With JsonDateHandling::ToUtc (the save files and the configuration
// data) times are turned into universal time when written and when read; a time of unspecified
// kind is taken as universal. With Unchanged the kind is kept: "Z" for universal time, the offset
// for local time, nothing for unspecified.

namespace engine::json {

namespace detail {
void WriteDateTime(const DateTime& value, JsonWriter& writer);
void ReadDateTime(const JsonValue& json, DateTime& value, const JsonSettings& settings);
// The time as the settings keep it: universal time under ToUtc, else unchanged.
DateTime ApplyDateHandling(const DateTime& value, const JsonSettings& settings);
}  // namespace detail

template <>
struct JsonTraits<DateTime> {
    static void Write(const DateTime& value, JsonWriter& writer) { detail::WriteDateTime(value, writer); }
    static void Read(const JsonValue& json, DateTime& value, JsonReadContext& ctx) {
        detail::ReadDateTime(json, value, ctx.Settings());
    }
    // As date-times compare: by their ticks, whatever the kinds.
    static bool Equal(const DateTime& a, const DateTime& b) { return a.Ticks() == b.Ticks(); }
};

}  // namespace engine::json
