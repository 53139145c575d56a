#include "engine/json/JsonType.h"

namespace engine::json {

uint32_t JsonType::AssignIndex() const {
    static std::atomic<uint32_t> next{0};
    uint32_t mine = next.fetch_add(1, std::memory_order_relaxed) + 1;
    uint32_t expected = 0;
    // Another thread may have numbered the type first; its number stands.
    if (index_.compare_exchange_strong(expected, mine, std::memory_order_relaxed)) return mine - 1;
    return expected - 1;
}

}  // namespace engine::json
