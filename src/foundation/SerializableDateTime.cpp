#include "foundation/SerializableDateTime.h"

namespace plyfold {

void SerializableDateTime::Initialize(engine::DateTime value) {
    dateTime_ = value;
    tick = value.Ticks();
}

void SerializableDateTime::OnAfterDeserialize() { dateTime_ = engine::DateTime(tick, engine::DateTimeKind::Utc); }

}  // namespace plyfold
