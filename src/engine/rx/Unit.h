#pragma once

namespace engine::rx {

// The value of streams that only say "something happened" (a frame, a disable, a reset).
struct Unit {
    friend constexpr bool operator==(Unit, Unit) { return true; }
};

}  // namespace engine::rx
