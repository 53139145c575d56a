/*
 * Hands the TimelinePlayer component to the component registry under its content name, guarded by
 * a thread-safe one-time call.
 */
#include "engine/timeline/TimelineTypes.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/timeline/TimelinePlayer.h"

#include <mutex>

namespace engine {

void TimelineTypes::Register() {
    static std::once_flag once;
    std::call_once(once, [] { ComponentTypes::Register<TimelinePlayer>("engine.TimelinePlayer"); });
}

}  // namespace engine
