#pragma once

#include "engine/core/DateTime.h"
#include "foundation/EngineSerializable.h"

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

    template <class V>
    void Fields(V& v) {
        v.Field("tick", tick);
    }

private:
    engine::DateTime dateTime_;
};

}  // namespace plyfold
