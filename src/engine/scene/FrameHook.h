#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// The frame loop's per-component hooks that run over lists of their own: each list holds, in
// execution order, only the components that may still need the hook (see World::hookList).
enum class FrameHook : uint8_t { Start, FixedUpdate, Update, LateUpdate, EndOfFrame };
inline constexpr size_t kFrameHookCount = 5;

}  // namespace engine
