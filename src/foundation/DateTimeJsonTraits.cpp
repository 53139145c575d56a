/*
 * Writes date-times as JSON text and parses them back. Both directions pass through
 * ApplyDateHandling, so the settings' rule for the kind holds for the written text and the loaded
 * value alike.
 */
#include "foundation/DateTimeJsonTraits.h"

#include "engine/text/DateTimeFormat.h"

namespace engine::json::detail {

DateTime ApplyDateHandling(const DateTime& value, const JsonSettings& settings) {
    if (settings.dates != JsonDateHandling::ToUtc) return value;
    switch (value.Kind()) {
        case DateTimeKind::Utc:
            return value;
        case DateTimeKind::Local:
            return value.ToUniversalTime();
        case DateTimeKind::Unspecified:
            break;
    }
    // Only the kind changes here, not the clock reading: an unspecified 10:20 becomes 10:20 UTC,
    // while a local time above is shifted by its offset.
    return DateTime::SpecifyKind(value, DateTimeKind::Utc);
}

void WriteDateTime(const DateTime& value, JsonWriter& writer) {
    writer.String(DateTimeFormat::Format(ApplyDateHandling(value, writer.Settings()), "yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK"));
}

void ReadDateTime(const JsonValue& json, DateTime& value, const JsonSettings& settings) {
    if (!json.IsString()) JsonReadContext::FailConversion(json, "DateTime", "A date-time text was expected.");
    auto parsed = DateTime::TryParse(json.GetString());
    if (!parsed) JsonReadContext::FailConversion(json, "DateTime");
    value = ApplyDateHandling(*parsed, settings);
}

}  // namespace engine::json::detail
