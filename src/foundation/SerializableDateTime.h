#pragma once

#include "engine/core/DateTime.h"
#include "engine/json/Json.h"
#include "foundation/EngineSerializable.h"

#include <concepts>
#include <cstdint>

namespace plyfold {

// A point in time that survives the content storage: stored as its tick count (100-nanosecond
// units since 0001-01-01), read back as a UTC time. The kind of the time given to Initialize is not
// stored, so a local time comes back as a UTC time with the same ticks.
class SerializableDateTime : public EngineSerializable<engine::DateTime> {
public:
    // The stored form.
    int64_t tick = 0;

    SerializableDateTime() = default;
    explicit SerializableDateTime(engine::DateTime value) { Initialize(value); }

    void Initialize(engine::DateTime value) override;
    // Nothing to do: `tick` is kept current by Initialize.
    virtual void OnBeforeSerialize() {}
    // Rebuilds the time from `tick`, as universal time; ticks outside the date range throw
    // engine::ArgumentOutOfRangeException (a reader reports it as a bad value).
    virtual void OnAfterDeserialize();

    engine::DateTime dateTime() const { return dateTime_; }
    operator engine::DateTime() const { return dateTime_; }  // NOLINT(implicit)

private:
    engine::DateTime dateTime_;
};

}  // namespace plyfold

namespace engine::json {

template <class T>
    requires std::derived_from<T, plyfold::SerializableDateTime>
struct JsonViews<T> {
    using type = JsonViewList<plyfold::SerializableDateTime>;
};

// {"tick": n}, its stored form; reading rebuilds the time from the ticks as a load would. JSON
// null gives the zero time.
template <class T>
    requires std::derived_from<T, plyfold::SerializableDateTime> && (!JsonRecord<T>)
struct JsonTraits<T> {
    static void Write(const T& value, JsonWriter& writer) {
        writer.StartObject();
        writer.Key("tick");
        writer.Int64(value.tick);
        writer.EndObject();
    }
    static void Read(const JsonValue& json, T& value, JsonReadContext& ctx) {
        if (json.IsNull()) {
            value = T{};
            value.OnAfterDeserialize();
            return;
        }
        if (!json.IsObject()) JsonReadContext::FailConversion(json, TypeName<T>(), "A JSON object was expected.");
        if (const JsonValue* tick = json.Find("tick")) ReadMember(json, "tick", *tick, value.tick, ctx);
        value.OnAfterDeserialize();
    }
    static bool Equal(const T& a, const T& b) { return a.tick == b.tick; }
};

}  // namespace engine::json
