/*
 * Checks that a date is stored as a bare tick count and rebuilt from it, both through the
 * serialization hooks and through JSON. With default settings the JSON form is an object holding
 * the tick; with the game config settings a date text is read instead. The tick and the date must
 * agree after either route.
 */
#include <gtest/gtest.h>

#include "data/GameJsonSerializationSettings.h"
#include "engine/json/Json.h"
#include "foundation/DateTimeSerializableConverter.h"
#include "foundation/SerializableDateTime.h"
#include "services/SorrelUtils.h"

using engine::DateTime;
using engine::DateTimeKind;
using plyfold::SerializableDateTime;

namespace {
// `after` follows the date so that a test can see whether reading continued past a bad value.
struct Event {
    SerializableDateTime when;
    int after = 0;
    template <class V>
    void Fields(V& v) {
        v.Field("when", when);
        v.Field("after", after);
    }
};
}  // namespace

TEST(SerializableDateTime, KeepsTicksAndReloadsAsUniversalTime) {
    DateTime local(2024, 3, 1, 10, 20, 30, 0, DateTimeKind::Local);
    SerializableDateTime stored(local);
    EXPECT_EQ(stored.tick, local.Ticks());
    EXPECT_EQ(static_cast<DateTime>(stored).Kind(), DateTimeKind::Local);
    stored.OnBeforeSerialize();

    // Copies only the tick, as a stored file would, so OnAfterDeserialize has to rebuild the date
    // from that alone.
    SerializableDateTime reloaded;
    reloaded.tick = stored.tick;
    reloaded.OnAfterDeserialize();
    DateTime back = reloaded;
    // The ticks are kept without time zone conversion: 10:20:30 local comes back as 10:20:30
    // marked Utc. The kind is lost because the tick does not carry it.
    EXPECT_EQ(back.Ticks(), local.Ticks());
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
}

TEST(SerializableDateTime, JsonIsItsTickCount) {
    Event event;
    event.when.Initialize(DateTime(2024, 3, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    std::string text = engine::json::Serialize(event);
    EXPECT_EQ(text, R"({"when":{"tick":)" + std::to_string(event.when.tick) + R"(},"after":0})");
    Event back = engine::json::Deserialize<Event>(text);
    EXPECT_EQ(back.when.dateTime().Ticks(), event.when.tick);
    EXPECT_EQ(back.when.dateTime().Kind(), DateTimeKind::Utc);
    // Default settings let a tick out of range throw; the config settings used in the next test
    // skip bad values instead.
    EXPECT_THROW(engine::json::Deserialize<Event>(R"({"when":{"tick":-1}})"), engine::json::JsonSerializationException);
}

TEST(DateTimeSerializableConverter, ReadsDateTextsInConfiguration) {
    // The switch is static, so the last line of this test turns logging back on for later ones.
    plyfold::SorrelUtils::SetLogServiceEnabled(false);
    const auto& config = plyfold::GameJsonSerializationSettings::GameConfigJsonSerializationSettings();
    Event event = engine::json::Deserialize<Event>(R"({"when":"2024-03-01T10:20:30Z","after":1})", config);
    EXPECT_EQ(event.when.dateTime(), DateTime(2024, 3, 1, 10, 20, 30, 0, DateTimeKind::Utc));
    EXPECT_EQ(event.when.tick, event.when.dateTime().Ticks());

    // Null is no error here: the date keeps its default tick of 0.
    Event none = engine::json::Deserialize<Event>(R"({"when":null})", config);
    EXPECT_EQ(none.when.tick, 0);

    plyfold::AnalyticsRecorder analytics;
    // A number and an unreadable text both leave the date at its default, and each raises one
    // analytics event, hence the count of 2.
    for (const char* bad : {R"({"when":12,"after":1})", R"({"when":"someday","after":1})"}) {
        Event skipped = engine::json::Deserialize<Event>(bad, config);
        EXPECT_EQ(skipped.after, 1) << bad;
        EXPECT_EQ(skipped.when.tick, 0) << bad;
    }
    EXPECT_EQ(analytics.Count("GameSave json deserialize error"), 2u);
    plyfold::SorrelUtils::SetLogServiceEnabled(true);
}
